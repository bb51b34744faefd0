// Motion of ZRSprite: discrete steps on the motion and acceleration timers,
// not scaled by elapsed time, and the per-frame update.
#include "FloatToInt.h"
#include "IntervalTimer.h"
#include "ZRSprite.h"

void ZRSprite::setPosition(int newX, int newY) {
    x = static_cast<float>(newX);
    y = static_cast<float>(newY);
}

int ZRSprite::getX() const { return truncateToInt(x); }
int ZRSprite::getY() const { return truncateToInt(y); }

void ZRSprite::setVelocity(float newVx, float newVy) {
    vx = newVx;
    vy = newVy;
}

void ZRSprite::setAcceleration(float newAx, float newAy) {
    ax = newAx;
    ay = newAy;
}

void ZRSprite::updateMotion() {
    if (takeDueStep(moveInterval, lastMoveTime)) move();
}

void ZRSprite::move() {
    x += vx;
    y += vy;
    onMove();
    syncDrawPosition();
}

void ZRSprite::updateAcceleration() {
    if (takeDueStep(accelerationInterval, lastAccelerationTime)) accelerate();
}

void ZRSprite::accelerate() {
    vx += ax;
    vy += ay;
    onAccelerate();
}

// Motion before acceleration: a velocity changed in this call moves the
// sprite from the next motion step on.
void ZRSprite::update(int dx, int dy) {
    updateMotion();
    updateAnimation();
    updateAcceleration();
    applyDrawOffset(dx, dy);
    draw();
}

void ZRSprite::update() { update(0, 0); }
