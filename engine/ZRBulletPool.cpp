/*
 * Builds a fixed set of bullets and hands out free ones in index order, gated by a rate limiter
 * that acquire and isReady share through lastAcquireTime; updateAll runs each bullet's own update,
 * which gives it back.
 */
#include "ZRBulletPool.h"

#include "Clock.h"
#include "IntervalTimer.h"

ZRBulletPool::ZRBulletPool(Uint32 count, const char* path, int frames) {
    // A zero count still builds one bullet, so the pool is never empty.
    if (count == 0) count = 1;
    bullets.reserve(count);
    for (Uint32 i = 0; i < count; ++i) bullets.push_back(std::make_unique<ZRBullet>(path, frames));
    lastAcquireTime = currentTicks();
    fireInterval = 0;
}

bool ZRBulletPool::isReady() {
    // With no limit the timestamp is never touched.
    if (fireInterval == 0) return true;
    return takeDueStep(fireInterval, lastAcquireTime);
}

ZRBullet* ZRBulletPool::acquire() {
    if (!isReady()) return nullptr;
    for (const std::unique_ptr<ZRBullet>& bullet : bullets) {
        if (!bullet->inUse) {
            bullet->inUse = true;
            return bullet.get();
        }
    }
    return nullptr;
}

ZRBullet* ZRBulletPool::at(Uint32 index) { return index < size() ? bullets[index].get() : nullptr; }

void ZRBulletPool::setColorKey(int r, int g, int b) {
    for (const std::unique_ptr<ZRBullet>& bullet : bullets) bullet->setColorKey(r, g, b);
}

void ZRBulletPool::updateAll(int dx, int dy) {
    for (const std::unique_ptr<ZRBullet>& bullet : bullets) bullet->update(dx, dy);
}

void ZRBulletPool::updateAll() { updateAll(0, 0); }
