// Play must not allocate: everything a sprite or pool needs is made by its
// constructor. Counts the C++ allocations made while the per-frame,
// animation, pool and collision operations run.
#include "AllocationCounter.h"
#include "SpriteTestKit.h"
#include "ZRBulletPool.h"
#include "ZRSprite.h"

namespace {

// Columns alternate four green and four magenta, so with magenta keyed the pixel tests meet both
// opaque and transparent pixels.
Uint32 halfGreen(int x, int) { return x % 8 < 4 ? kGreen : kMagenta; }

class NoAllocation : public SpriteTest {};

TEST_F(NoAllocation, PlayOperationsAllocateNothing) {
    std::string path = sheet("sheet.bmp", 13 * 8, 8, halfGreen);
    ZRSprite sprite(path.c_str(), 13);
    // The pool uses the same 13-frame sheet, and every construction happens before counting
    // starts.
    ZRBulletPool pool(4, path.c_str(), 13);
    sprite.setColorKey(255, 0, 255);
    pool.setColorKey(255, 0, 255);
    pool.setFireInterval(5);
    sprite.setVelocity(0.5f, 0.25f);
    sprite.setAcceleration(0.01f, 0.0f);
    sprite.setMoveInterval(1);
    sprite.setAccelerationInterval(1);

    startCountingAllocations();
    for (int i = 0; i < 200; ++i) {
        // Seven ms a frame is more than the 5 ms fire interval, so acquire takes a bullet whenever
        // one is free.
        clock.advance(7);
        if (ZRBullet* bullet = pool.acquire()) {
            bullet->setPosition(i % 300, i % 200);
            bullet->setVelocity(1.0f, 1.0f);
            bullet->setMoveInterval(3);
            bullet->playOnce(1, 12, 4);
        }
        // These calls set a range, push a counted sequence, and push and pop the stack on every
        // pass, so saved states are counted along with plain steps.
        sprite.setFrameRange(0, 5);
        sprite.setAnimation(2, 2);
        sprite.pushAnimation();
        sprite.popAnimation();
        sprite.nextFrame();
        sprite.update();
        pool.updateAll();
        // Every bullet is tested, whether in use or given back, so all four collision paths run
        // each frame.
        for (Uint32 j = 0; j < pool.size(); ++j) {
            ZRBullet* bullet = pool.at(j);
            sprite.collidesWithBox(bullet);
            sprite.collidesWithInsetBox(bullet);
            sprite.collidesWithPixels(bullet);
            sprite.collidesWithPixels32(bullet);
        }
    }
    EXPECT_EQ(stopCountingAllocations(), 0);
}

}  // namespace
