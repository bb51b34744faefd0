// The numbers that make up the game's rules and layout, written once.
// Positions are pixels on the 320x240 screen, intervals milliseconds,
// velocities pixels per motion step.
#pragma once

#include <SDL.h>

namespace rules {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

constexpr int kBuildingCount = 12;
constexpr int kBuildingFirstX = 40;
constexpr int kBuildingSpacing = 20;
constexpr int kBuildingY = 200;
constexpr Uint32 kBuildingStandingFrame = 0;
constexpr Uint32 kBuildingFirstBurningFrame = 1;
constexpr Uint32 kBuildingLastBurningFrame = 7;
// A burning building flickers at its own pace: 200 + rand() % 256 ms.
constexpr Uint32 kBurnIntervalBase = 200;
constexpr int kBurnIntervalSpread = 256;

constexpr int kLeftGunX = 0;
constexpr int kRightGunX = 288;
constexpr int kGunY = 208;
constexpr Uint32 kGunAnimationInterval = 100;

constexpr int kGameOverX = 10;
constexpr int kGameOverY = 30;

constexpr Uint32 kRockPoolSize = 25;
constexpr Uint32 kPlasmaPoolSize = 1;  // both guns share one shot
constexpr Uint32 kExplosionPoolSize = 14;
constexpr Uint32 kPersonPoolSize = 12;
constexpr Uint32 kPlasmaFireInterval = 700;

// Spawn odds: a rock is tried when rand() % divisor == 0, indexed by the
// number of standing buildings. Fewer buildings, more rocks.
constexpr int kSpawnDivisors[kBuildingCount + 1] = {1, 20, 30, 40, 50, 55, 60, 65, 70, 75, 80, 85, 85};

constexpr int kRockSpawnXRange = 300;
constexpr int kRockSpawnXMin = 10;
// Rocks left of or at the middle drift right, the others left.
constexpr int kRockDriftDivideX = 160;
constexpr double kRockDriftSpeed = 1.3;
constexpr Uint32 kRockMoveInterval = 30;
constexpr Uint32 kRockAnimationInterval = 130;
// Rocks at or above this y can still hit a building; lower ones fall past.
constexpr int kRockLowestHitY = 220;

// The fall speed starts at 1.7 and grows by 0.0003 every frame, both taken
// in single precision, up to exactly 7.0.
constexpr double kInitialRockFallSpeed = static_cast<double>(1.7f);
constexpr double kRockFallSpeedStep = static_cast<double>(0.0003f);
constexpr double kMaxRockFallSpeed = 7.0;

struct ShotLaunch {
    int x;
    int y;
    float vx;
    float vy;
};
// Both shots travel 9 px per step: the left one rises ~27 degrees to the
// right, the right one ~35 degrees to the left.
constexpr ShotLaunch kLeftShot = {2, 225, 8.012668f, -4.0984335f};
constexpr ShotLaunch kRightShot = {310, 230, -7.3679175f, -5.168539f};
constexpr Uint32 kShotMoveInterval = 20;
constexpr Uint32 kShotAnimationInterval = 100;

constexpr Uint32 kExplosionFirstFrame = 1;
constexpr Uint32 kExplosionLastFrame = 12;
constexpr Uint32 kExplosionFrameInterval = 60;
// An explosion over a building sits this far below the building's top.
constexpr int kBuildingExplosionDrop = 15;

// A person leaves a ruin at its foot and runs to the nearer screen edge.
constexpr int kPersonOffsetX = 8;
constexpr int kPersonOffsetY = 30;
constexpr float kPersonSpeed = 3.0f;
constexpr int kFirstBuildingRunningRight = 6;
constexpr Uint32 kPersonAnimationInterval = 70;
constexpr Uint32 kPersonMoveInterval = 100;

constexpr int kTimeTextX = 100;
constexpr int kTimeTextY = 10;
constexpr int kFinalTimeTextY = 120;

// After a lost game the last frame stays up this long.
constexpr Uint32 kGameOverPause = 5000;

}  // namespace rules
