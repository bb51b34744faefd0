// The game proper: one call of runFrame is one frame of play (spawn, input,
// firing, hits, drawing, game over, flip, speed ramp). The loop around it
// only repeats and paces it, so tests can step frames with a fake clock.
#pragma once

#include "ControlState.h"
#include "GameObjects.h"
#include "PlayRules.h"
#include "SoundEffects.h"

#include <SDL.h>

struct PlayState {
    Uint32 startTicks = 0;  // origin of the score time
    double rockFallSpeed = rules::kInitialRockFallSpeed;  // vy of the next rock
    int buildingsLeft = rules::kBuildingCount;  // standing buildings
    ControlState controls;
    Uint32 frameTicks = 0;  // the time shown by the last frame
};

class PlayLoop {
public:
    // Borrows the objects and sounds for the loop's lifetime. The score
    // clock starts at `startTicks`; the random generator must already be
    // seeded.
    PlayLoop(GameObjects& objects, const SoundEffects& sounds, Uint32 startTicks);
    PlayLoop(const PlayLoop&) = delete;
    PlayLoop& operator=(const PlayLoop&) = delete;

    // Runs one frame; true when play ends after it (a quit, or the city fell).
    bool runFrame();

    bool cityFell() const { return state_.buildingsLeft <= 0; }
    const PlayState& state() const { return state_; }
    PlayState& state() { return state_; }

private:
    void rollForRock();
    void launchRock(ZRBullet& rock);
    void fire(const rules::ShotLaunch& launch);
    void resolveShotsAgainstRocks();
    void shotHitsRock(ZRBullet& shot);
    void resolveRocksAgainstBuildings();
    void rockHitsBuilding(int index);
    void destroyBuilding(int index);
    void releasePerson(int index);
    void startExplosion(int x, int y);
    void drawScene();
    void drawGameOver();
    void rampFallSpeed();

    GameObjects& objects_;
    const SoundEffects& sounds_;
    PlayState state_;
};

// Starts the score clock: reads the time and seeds rand() with it.
Uint32 startScoreClock();

// Runs frames until play ends, presenting at most 60 of them a second.
void runPlayLoop(PlayLoop& loop);
