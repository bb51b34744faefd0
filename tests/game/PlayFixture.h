// A game ready to play headless: the real assets, a 32-bit dummy screen, a
// hand-driven clock and no sound. Frames are stepped one at a time.
#pragma once

#include "FakeClock.h"
#include "GameObjects.h"
#include "HeadlessVideo.h"
#include "PlayLoop.h"
#include "SoundEffects.h"
#include "WorkingDirectory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class PlayFixture : public ::testing::Test {
protected:
    PlayFixture();
    ~PlayFixture() override;

    // Seeds rand() with the first seed whose sequence passes `wanted`.
    static void seedWhere(const std::function<bool()>& wanted);
    // Seeds rand() so that the next frame spawns no rock.
    void seedWithoutSpawn();

    ZRBullet& placeRock(int x, int y);
    ZRSprite& building(int i) { return *objects->buildings[i]; }
    int rocksInUse() const;
    static int inUse(ZRBulletPool& pool);
    void takeAll(ZRBulletPool& pool);

    HeadlessVideo video;
    FakeClock clock;
    WorkingDirectory inAssets{TARVOLUNE_ASSET_DIR};
    std::unique_ptr<GameObjects> objects;
    SoundEffects silence;
    std::unique_ptr<PlayLoop> loop;
};
