// Frame animation of ZRSprite: the running sequence, the stack of saved
// states and one-shot sequences. Every index comparison is unsigned.
#include "IntervalTimer.h"
#include "ZRSprite.h"

namespace {
constexpr int kStackDepth = 4;
}

void ZRSprite::setFrame(Uint32 n) {
    frame = n < frameCount ? n : frameCount - 1;
    frameSurface = frames[frame].get();
}

void ZRSprite::setFrameRange(Uint32 first, Uint32 last) {
    if (first >= frameCount) first = frameCount - 1;
    if (last < first) last = first;
    if (last >= frameCount) last = frameCount - 1;
    firstFrame = first;
    lastFrame = last;
    setFrame(first);
}

void ZRSprite::setAnimation(Uint32 intervalMs, int loops) {
    loopForever = loops == 0;
    animationInterval = intervalMs;
    loopsLeft = loops;
    pushAnimation();
}

void ZRSprite::setAnimationInterval(Uint32 intervalMs) { setAnimation(intervalMs, 0); }

void ZRSprite::playOnce(Uint32 first, Uint32 last, Uint32 intervalMs, int loops) {
    if (playingOnce) return;
    show();
    clearAnimationStack();
    if (loops == 0) loops = 1;
    setFrameRange(first, last);
    setAnimation(intervalMs, loops);
    playingOnce = true;
}

void ZRSprite::playOnce(Uint32 first, Uint32 last, Uint32 intervalMs) {
    playOnce(first, last, intervalMs, 1);
}

AnimationState ZRSprite::runningState() const {
    AnimationState state;
    state.frame = frame;
    state.firstFrame = firstFrame;
    state.lastFrame = lastFrame;
    state.loopForever = loopForever;
    state.loopsLeft = loopsLeft;
    state.animationInterval = animationInterval;
    return state;
}

void ZRSprite::pushAnimation() {
    if (playingOnce) return;
    ++animationTop;
    if (animationTop == kStackDepth) animationTop = kStackDepth - 1;
    // Nothing can follow a sequence that never ends, so it owns the stack.
    if (loopForever) animationTop = 0;
    animationStack[animationTop] = runningState();
}

void ZRSprite::popAnimation() {
    if (playingOnce) return;
    if (animationTop < 0) return;
    --animationTop;
    if (animationTop < 0) return;
    // The entry stays as the new top: it is the state now running.
    const AnimationState& saved = animationStack[animationTop];
    setFrame(saved.frame);
    firstFrame = saved.firstFrame;
    loopForever = saved.loopForever;
    lastFrame = saved.lastFrame;
    loopsLeft = saved.loopsLeft;
    animationInterval = saved.animationInterval;
}

void ZRSprite::updateAnimation() {
    if (takeDueStep(animationInterval, lastAnimationTime)) nextFrame();
}

void ZRSprite::nextFrame() {
    ++frame;  // the surface follows only after onAnimate
    if (loopForever) {
        if (frame > lastFrame) setFrame(firstFrame);
    } else if (frame > lastFrame) {
        // Wraps instead of overflowing when a counted sequence with nothing
        // below it keeps counting past zero.
        loopsLeft = static_cast<int>(static_cast<unsigned>(loopsLeft) - 1u);
        if (loopsLeft != 0) {
            setFrame(firstFrame);
        } else if (playingOnce) {
            endOneShot();
        } else {
            popAnimation();
        }
    }
    onAnimate();
    setFrame(frame);
}

// The last pass has ended: the sprite hides and stops where it is, and its
// stack is left holding only a stopped looping state. The index is not moved
// back into the range; nextFrame's setFrame clamps it.
void ZRSprite::endOneShot() {
    hide();
    setAccelerationInterval(0);
    setMoveInterval(0);
    playingOnce = false;
    clearAnimationStack();
    setAnimationInterval(0);
    pushAnimation();
}
