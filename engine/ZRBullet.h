// A sprite that lives in a ZRBulletPool: taken with acquire, given back by
// its own update once it is hidden or has left the screen (or at once by the
// game clearing inUse).
#pragma once

#include "ZRSprite.h"

class ZRBullet : public ZRSprite {
public:
    // A strip of `frames` frames, as ZRSprite's; starts free.
    ZRBullet(const char* path, int frames);

    // The per-frame step of a taken bullet: one that is hidden or whose draw
    // position (position - offset) is off the video surface is given back
    // and not drawn; any other is updated and drawn like a sprite. A free
    // bullet is neither moved nor drawn. Hides ZRSprite::update, which is not
    // virtual: pools call this one through their ZRBullet pointers.
    void update(int dx, int dy);
    void update();

    // True while taken from the pool. The game reads it and clears it to give
    // a bullet back at once; its intervals then stay as they were.
    bool inUse = false;

private:
    void giveBack();
};
