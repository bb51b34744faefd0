// A fixed set of bullets cut from one sheet, built once at start-up, with a
// rate limiter on taking them. The pool owns its bullets; each loads its own
// copy of the sheet. Nothing is allocated after construction. Not copyable.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "ZRBullet.h"

class ZRBulletPool {
public:
    // `count` bullets (0 counts as 1), each a strip of `frames` frames from
    // `path`. Throws as ZRSprite's constructor when the sheet cannot be
    // loaded. The rate limiter counts from the end of construction.
    ZRBulletPool(Uint32 count, const char* path, int frames);

    ZRBulletPool(const ZRBulletPool&) = delete;
    ZRBulletPool& operator=(const ZRBulletPool&) = delete;

    // Least time in ms between two passes of the rate limiter; 0 = no limit.
    void setFireInterval(Uint32 ms) { fireInterval = ms; }
    // The rate limiter: true, stamping the time, when strictly more than the
    // fire interval has passed since the last pass (always true at 0).
    bool isReady();
    // The free bullet with the lowest index, now taken; null when the rate
    // limiter refuses or every bullet is taken. A pass of the limiter is
    // stamped even when no bullet is free. The bullet keeps everything from
    // its previous use: the caller sets what it needs.
    ZRBullet* acquire();
    // The bullet at `index`, or null when index >= size().
    ZRBullet* at(Uint32 index);
    Uint32 size() const { return static_cast<Uint32>(bullets.size()); }

    // setColorKey(r, g, b) on every bullet.
    void setColorKey(int r, int g, int b);
    // ZRBullet::update(dx, dy) on every bullet, in index order.
    void updateAll(int dx, int dy);
    void updateAll();

private:
    Uint32 lastAcquireTime = 0;
    Uint32 fireInterval = 0;
    std::vector<std::unique_ptr<ZRBullet>> bullets;
};
