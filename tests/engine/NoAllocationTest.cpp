// Play must not allocate: everything a sprite or pool needs is made by its
// constructor. This binary counts the C++ allocations made while the
// per-frame, animation, pool and collision operations run.
#include <cstdlib>
#include <new>

#include "SpriteTestKit.h"
#include "ZRBulletPool.h"
#include "ZRSprite.h"

namespace {
// The replaced operator new below has nowhere else to keep its count.
bool countingAllocations = false;
long allocationsCounted = 0;
}  // namespace

void* operator new(std::size_t size) {
    if (countingAllocations) ++allocationsCounted;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

Uint32 halfGreen(int x, int) { return x % 8 < 4 ? kGreen : kMagenta; }

class NoAllocation : public SpriteTest {};

TEST_F(NoAllocation, PlayOperationsAllocateNothing) {
    std::string path = sheet("sheet.bmp", 13 * 8, 8, halfGreen);
    ZRSprite sprite(path.c_str(), 13);
    ZRBulletPool pool(4, path.c_str(), 13);
    sprite.setColorKey(255, 0, 255);
    pool.setColorKey(255, 0, 255);
    pool.setFireInterval(5);
    sprite.setVelocity(0.5f, 0.25f);
    sprite.setAcceleration(0.01f, 0.0f);
    sprite.setMoveInterval(1);
    sprite.setAccelerationInterval(1);

    countingAllocations = true;
    for (int i = 0; i < 200; ++i) {
        clock.advance(7);
        if (ZRBullet* bullet = pool.acquire()) {
            bullet->setPosition(i % 300, i % 200);
            bullet->setVelocity(1.0f, 1.0f);
            bullet->setMoveInterval(3);
            bullet->playOnce(1, 12, 4);
        }
        sprite.setFrameRange(0, 5);
        sprite.setAnimation(2, 2);
        sprite.pushAnimation();
        sprite.popAnimation();
        sprite.nextFrame();
        sprite.update();
        pool.updateAll();
        for (Uint32 j = 0; j < pool.size(); ++j) {
            ZRBullet* bullet = pool.at(j);
            sprite.collidesWithBox(bullet);
            sprite.collidesWithInsetBox(bullet);
            sprite.collidesWithPixels(bullet);
            sprite.collidesWithPixels32(bullet);
        }
    }
    countingAllocations = false;
    EXPECT_EQ(allocationsCounted, 0);
}

}  // namespace
