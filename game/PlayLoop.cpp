#include "PlayLoop.h"

#include "Clock.h"
#include "FramePacer.h"

#include <cstdlib>

PlayLoop::PlayLoop(GameObjects& objects, const SoundEffects& sounds, Uint32 startTicks)
    : objects_(objects), sounds_(sounds) {
    state_.startTicks = startTicks;
    state_.frameTicks = startTicks;
}

bool PlayLoop::runFrame() {
    rollForRock();
    pollControls(state_.controls);
    if (state_.controls.fireLeft) fire(rules::kLeftShot);
    if (state_.controls.fireRight) fire(rules::kRightShot);
    resolveShotsAgainstRocks();
    resolveRocksAgainstBuildings();
    drawScene();
    if (cityFell()) drawGameOver();
    SDL_Flip(SDL_GetVideoSurface());
    rampFallSpeed();
    return state_.controls.quitRequested;
}

// Spawn odds and the speed ramp count frames, not milliseconds: that is the
// game's pace, which is why the loop is held to a steady frame rate.
void PlayLoop::rollForRock() {
    if (std::rand() % rules::kSpawnDivisors[state_.buildingsLeft] != 0) return;
    // With every rock in flight no further random numbers are drawn.
    if (ZRBullet* rock = objects_.rockPool->acquire()) launchRock(*rock);
}

void PlayLoop::launchRock(ZRBullet& rock) {
    int x = std::rand() % rules::kRockSpawnXRange + rules::kRockSpawnXMin;
    rock.setPosition(x, 0);
    float f = static_cast<float>(std::rand()) * (1.0f / 2147483648.0f);
    double drift = x <= rules::kRockDriftDivideX ? rules::kRockDriftSpeed : -rules::kRockDriftSpeed;
    float vx = static_cast<float>(f * drift);
    rock.setVelocity(vx, static_cast<float>(state_.rockFallSpeed));
    rock.setMoveInterval(rules::kRockMoveInterval);
    rock.setAnimationInterval(rules::kRockAnimationInterval);
}

// The pool's limiter is stamped by every attempt it lets through, so a held
// input keeps the next shot back until 700 ms after the last attempt.
void PlayLoop::fire(const rules::ShotLaunch& launch) {
    ZRBullet* shot = objects_.plasmaPool->acquire();
    if (!shot) return;
    playSound(sounds_.fireSound);
    shot->setPosition(launch.x, launch.y);
    shot->setVelocity(launch.vx, launch.vy);
    shot->setMoveInterval(rules::kShotMoveInterval);
    shot->setAnimationInterval(rules::kShotAnimationInterval);
}

void PlayLoop::resolveShotsAgainstRocks() {
    ZRBulletPool& shots = *objects_.plasmaPool;
    for (Uint32 i = 0; i < shots.size(); ++i) {
        ZRBullet* shot = shots.at(i);
        if (shot->inUse) shotHitsRock(*shot);
    }
}

// A shot destroys at most one rock: the first in pool order it touches.
void PlayLoop::shotHitsRock(ZRBullet& shot) {
    ZRBulletPool& rocks = *objects_.rockPool;
    for (Uint32 j = 0; j < rocks.size(); ++j) {
        ZRBullet* rock = rocks.at(j);
        if (!rock->inUse || !shot.collidesWithInsetBox(rock)) continue;
        playSound(sounds_.rockExplosionSound);
        startExplosion(rock->getX(), rock->getY());
        rock->inUse = false;
        shot.inUse = false;
        return;
    }
}

void PlayLoop::resolveRocksAgainstBuildings() {
    for (int b = 0; b < rules::kBuildingCount; ++b) {
        if (objects_.buildings[b]->getFrame() == rules::kBuildingStandingFrame) rockHitsBuilding(b);
    }
}

// A standing building falls to the first rock in pool order that touches
// it; rocks already below the hit line fall past.
void PlayLoop::rockHitsBuilding(int index) {
    ZRSprite& building = *objects_.buildings[index];
    ZRBulletPool& rocks = *objects_.rockPool;
    for (Uint32 j = 0; j < rocks.size(); ++j) {
        ZRBullet* rock = rocks.at(j);
        if (!rock->inUse || rock->getY() > rules::kRockLowestHitY) continue;
        if (!building.collidesWithInsetBox(rock)) continue;
        destroyBuilding(index);
        rock->inUse = false;
        return;
    }
}

// The building counts as lost even when no explosion is free to show it.
void PlayLoop::destroyBuilding(int index) {
    ZRSprite& building = *objects_.buildings[index];
    playSound(sounds_.buildingExplosionSound);
    --state_.buildingsLeft;
    startExplosion(building.getX(), building.getY() + rules::kBuildingExplosionDrop);
    building.setFrameRange(rules::kBuildingFirstBurningFrame, rules::kBuildingLastBurningFrame);
    building.setAnimationInterval(rules::kBurnIntervalBase + std::rand() % rules::kBurnIntervalSpread);
    releasePerson(index);
}

void PlayLoop::releasePerson(int index) {
    ZRBullet* person = objects_.personPool->acquire();
    if (!person) return;
    const ZRSprite& building = *objects_.buildings[index];
    person->setPosition(building.getX() + rules::kPersonOffsetX, building.getY() + rules::kPersonOffsetY);
    person->setAnimationInterval(rules::kPersonAnimationInterval);
    float speed = index < rules::kFirstBuildingRunningRight ? -rules::kPersonSpeed : rules::kPersonSpeed;
    person->setVelocity(speed, 0);
    person->setMoveInterval(rules::kPersonMoveInterval);
}

void PlayLoop::startExplosion(int x, int y) {
    ZRBullet* explosion = objects_.explosionPool->acquire();
    if (!explosion) return;
    explosion->setPosition(x, y);
    explosion->playOnce(rules::kExplosionFirstFrame, rules::kExplosionLastFrame, rules::kExplosionFrameInterval, 1);
}

// Back to front: sky and city, the time line, then the sprites over it.
void PlayLoop::drawScene() {
    SDL_BlitSurface(objects_.cityBackground.get(), nullptr, SDL_GetVideoSurface(), nullptr);
    int x = drawText(*objects_.font, "Time: ", rules::kTimeTextX, rules::kTimeTextY);
    state_.frameTicks = currentTicks();
    drawElapsedTime(state_.startTicks, state_.frameTicks, *objects_.font, x, rules::kTimeTextY);
    objects_.leftGun->update();
    objects_.rightGun->update();
    objects_.rockPool->updateAll();
    objects_.plasmaPool->updateAll();
    for (auto& building : objects_.buildings) building->update();
    objects_.explosionPool->updateAll();
    objects_.personPool->updateAll();
}

// The final time is the same reading as the top line of this frame.
void PlayLoop::drawGameOver() {
    objects_.gameOverSprite->update();
    int x = drawText(*objects_.font, "Your time: ", rules::kTimeTextX, rules::kFinalTimeTextY);
    drawElapsedTime(state_.startTicks, state_.frameTicks, *objects_.font, x, rules::kFinalTimeTextY);
    state_.controls.quitRequested = true;
}

void PlayLoop::rampFallSpeed() {
    state_.rockFallSpeed += rules::kRockFallSpeedStep;
    if (state_.rockFallSpeed > rules::kMaxRockFallSpeed) state_.rockFallSpeed = rules::kMaxRockFallSpeed;
}

Uint32 startScoreClock() {
    Uint32 startTicks = currentTicks();
    std::srand(startTicks);
    return startTicks;
}

void runPlayLoop(PlayLoop& loop) {
    FramePacer pacer;
    while (!loop.runFrame()) pacer.waitForNextFrame();
}
