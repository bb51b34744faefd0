#include "ZRBullet.h"

ZRBullet::ZRBullet(const char* path, int frames) : ZRSprite(path, frames) {}

// The on-screen test looks at the position before this frame's motion step,
// so a bullet that moves off is still drawn once (clipped) and given back at
// its next update.
void ZRBullet::update(int dx, int dy) {
    if (!inUse) return;
    if (!isOnScreen(dx, dy)) {
        giveBack();
        return;
    }
    ZRSprite::update(dx, dy);
}

void ZRBullet::update() { update(0, 0); }

// A one-shot cut short off the screen is ended too: playOnce ignores calls
// while one runs, and the next taker expects a fresh sequence. Ending it
// first lets setAnimationInterval(0) leave the usual stopped looping state
// as the only entry of the stack.
void ZRBullet::giveBack() {
    inUse = false;
    setMoveInterval(0);
    abandonOneShot();
    setAnimationInterval(0);
    setAccelerationInterval(0);
}
