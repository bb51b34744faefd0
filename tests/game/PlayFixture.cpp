/*
 * Builds the whole game from the real assets, with a 32-bit headless screen, a fake clock starting
 * at 100000 ms and silent sound. Helpers pick rand() seeds and fill or count object pools, so a
 * test can fix a frame's random outcome.
 */
#include "PlayFixture.h"

#include <cstdlib>

PlayFixture::PlayFixture() : video(32), clock(100000) {
    objects = buildGameObjects();
    loop = std::make_unique<PlayLoop>(*objects, silence, clock.now());
}

PlayFixture::~PlayFixture() {
    // The loop holds a reference to *objects, so it must go first.
    loop.reset();
    objects.reset();
}

void PlayFixture::seedWhere(const std::function<bool()>& wanted) {
    // seedWhere tries seeds from 1 upwards and reseeds after wanted() has used up numbers, so the
    // game then draws the same sequence. If no seed ever passes, the loop never ends.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (wanted()) {
            std::srand(seed);
            return;
        }
    }
}

void PlayFixture::seedWithoutSpawn() {
    // The spawn roll succeeds when rand() % divisor is 0, and the divisor depends on how many
    // buildings stand.
    int divisor = rules::kSpawnDivisors[loop->state().buildingsLeft];
    seedWhere([divisor] { return std::rand() % divisor != 0; });
}

ZRBullet& PlayFixture::placeRock(int x, int y) {
    ZRBullet* rock = objects->rockPool->acquire();
    EXPECT_NE(rock, nullptr);
    rock->setPosition(x, y);
    rock->setVelocity(0, 0);
    return *rock;
}

int PlayFixture::inUse(ZRBulletPool& pool) {
    int count = 0;
    // inUse is a bool, so each slot adds 0 or 1.
    for (Uint32 i = 0; i < pool.size(); ++i) count += pool.at(i)->inUse;
    return count;
}

int PlayFixture::rocksInUse() const { return inUse(*objects->rockPool); }

void PlayFixture::takeAll(ZRBulletPool& pool) {
    // Acquires until the pool returns null, leaving no free slot.
    while (pool.acquire()) {
    }
}
