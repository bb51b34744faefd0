// A sprite: equal frames cut from one BMP sheet, a float position moved by
// velocity and acceleration on millisecond timers, a timed frame animation
// with a stack of four saved states and one-shot sequences, drawing onto the
// video surface and four collision tests.
//
// Units: positions in pixels of the video surface (top-left origin, the
// position is the frame's top-left corner); velocity in pixels per motion
// step, acceleration in velocity per acceleration step; intervals in ms,
// 0 meaning off. Every timer steps only when strictly more than its interval
// has passed since its last step, at most once per call (see IntervalTimer.h).
//
// Ownership: each sprite loads its own copy of the sheet and cuts its own
// frames; it owns them and frees them when destroyed. Not copyable.
// Everything is allocated by the constructor: the per-frame operations, the
// animation operations and the collision tests allocate nothing.
#pragma once

#include <SDL.h>

#include <vector>

#include "AnimationState.h"
#include "Surface.h"

class ZRSprite {
public:
    // A horizontal strip of `frames` frames. Throws std::runtime_error naming
    // `path` (with SDL's error) when the sheet cannot be loaded, converted or
    // cut, or when it cannot hold `frames` frames of at least one pixel.
    ZRSprite(const char* path, int frames);
    // A grid of `columns` x `rows` frames, numbered row by row from the top,
    // left to right within a row. Throws as the strip constructor.
    ZRSprite(const char* path, int columns, int rows);

    // Hooks for derived sprites, called after a motion step (before the draw
    // position follows), inside a frame step (after the index has moved,
    // before the frame surface follows) and after an acceleration step.
    virtual void onMove() {}
    virtual void onAnimate() {}
    virtual void onAccelerate() {}
    // Virtual so that a bullet held through a sprite pointer is freed whole;
    // declared after the hooks so they keep their slots.
    virtual ~ZRSprite();

    ZRSprite(const ZRSprite&) = delete;
    ZRSprite& operator=(const ZRSprite&) = delete;

    // --- Frames, colour key, visibility and drawing ----------------------
    int getWidth() const { return frameWidth; }
    int getHeight() const { return frameHeight; }
    int getInsetX() const { return insetX; }
    int getInsetY() const { return insetY; }
    Uint32 getFrameCount() const { return frameCount; }

    // Hiding stops drawing, the on-screen test and collisions; the timers,
    // motion and animation go on.
    void show() { visible = true; }
    void hide() { visible = false; }
    void setVisible(bool isShown) { visible = isShown; }
    bool toggleVisible() { return visible = !visible; }
    bool isVisible() const { return visible; }

    // Makes (r, g, b) transparent on the sheet and every frame (with RLE
    // acceleration); only the low 8 bits of each value count. A later call
    // replaces the key.
    void setColorKey(int r, int g, int b);
    // The transparent colour as a display-format pixel value. Before the
    // first setColorKey it holds every bit outside the display format's
    // colour masks (0xFF000000 on the usual 32-bit formats): SDL's
    // conversions never produce such a pixel, so until a key is set every
    // pixel counts as opaque in the per-pixel collision tests.
    Uint32 getColorKey() const { return colorKey; }
    const SDL_Surface* getSheet() const { return sheet.get(); }
    // The surface of the current frame.
    SDL_Surface* getFrameSurface() const { return frameSurface; }

    // Draws the current frame at the draw position if visible. A draw
    // position left of or above the target is drawn against its left or top
    // edge; one beyond 16-bit range is kept off the target rather than
    // wrapped back onto it.
    void draw(SDL_Surface* target);
    void draw();  // onto the video surface

    // Draw position = position - (dx, dy), in float.
    void applyDrawOffset(int dx, int dy);
    // Draw position = position; every motion step ends with it.
    void syncDrawPosition();
    float getDrawX() const { return drawX; }
    float getDrawY() const { return drawY; }

    // Applies the draw offset (always, even when hidden), then answers
    // whether the sprite is visible and the top-left corner of its draw
    // position lies on the video surface. Only the corner is tested.
    bool isOnScreen(int dx, int dy);
    bool isOnScreen();

    // --- Animation --------------------------------------------------------
    // Frame indices are unsigned and clamped to the last frame, so an index
    // that is negative as a signed number counts as too large.
    void setFrame(Uint32 n);
    Uint32 getFrame() const { return frame; }
    // Sets the running range (clamped, last not before first) and selects
    // its first frame; passes, interval, timer and stack stay as they are.
    void setFrameRange(Uint32 first, Uint32 last);
    Uint32 getFirstFrame() const { return firstFrame; }
    Uint32 getLastFrame() const { return lastFrame; }
    // `loops` 0 repeats for ever; otherwise a counted sequence of `loops`
    // passes that hands back to the state below it on the stack. Saves the
    // new state on the stack (not during a one-shot).
    void setAnimation(Uint32 intervalMs, int loops);
    // setAnimation(intervalMs, 0); 0 stops the animation on its frame.
    void setAnimationInterval(Uint32 intervalMs);
    Uint32 getAnimationInterval() const { return animationInterval; }
    bool isLoopingForever() const { return loopForever; }
    int getLoopsLeft() const { return loopsLeft; }
    // Shows the sprite and plays first..last for `loops` passes (0 counts as
    // 1), then hides it and stops its motion and acceleration. Ignored while
    // a one-shot runs. The animation timer is not restarted.
    void playOnce(Uint32 first, Uint32 last, Uint32 intervalMs, int loops);
    void playOnce(Uint32 first, Uint32 last, Uint32 intervalMs);
    bool isPlayingOnce() const { return playingOnce; }

    // The stack of saved states. A looping state always replaces the whole
    // stack; a push on a full stack overwrites its top. Push and pop do
    // nothing during a one-shot. Pop restores the entry below the top and
    // leaves it there as the new top.
    void pushAnimation();
    void popAnimation();
    void clearAnimationStack() { animationTop = -1; }
    // -1 when the stack is empty, else 0 to 3.
    int getAnimationTop() const { return animationTop; }
    // Entry `index` of the stack, 0 to 3.
    const AnimationState& getSavedAnimation(int index) const { return animationStack[index]; }

    // The animation timer: one frame step if it is due.
    void updateAnimation();
    // One frame step: advance, end a pass if the range is done, onAnimate,
    // then select the (clamped) frame surface.
    void nextFrame();

    // --- Motion -------------------------------------------------------------
    // The draw position follows at the next update, on-screen test or step.
    void setPosition(int newX, int newY);
    // The position truncated toward zero, saturating beyond the range of int.
    int getX() const;
    int getY() const;
    float getPositionX() const { return x; }
    float getPositionY() const { return y; }
    void setVelocity(float newVx, float newVy);
    float getVelocityX() const { return vx; }
    float getVelocityY() const { return vy; }
    void setAcceleration(float newAx, float newAy);
    float getAccelerationX() const { return ax; }
    float getAccelerationY() const { return ay; }
    // None of the interval setters restarts its timer.
    void setMoveInterval(Uint32 ms) { moveInterval = ms; }
    Uint32 getMoveInterval() const { return moveInterval; }
    void setAccelerationInterval(Uint32 ms) { accelerationInterval = ms; }
    Uint32 getAccelerationInterval() const { return accelerationInterval; }

    void updateMotion();        // one motion step if due
    void move();                // position += velocity, onMove, sync draw position
    void updateAcceleration();  // one acceleration step if due
    void accelerate();          // velocity += acceleration, onAccelerate

    // The per-frame step: due motion, animation and acceleration steps (in
    // that order), then the draw offset and drawing.
    void update(int dx, int dy);
    void update();

    // --- Collision tests ------------------------------------------------------
    // Called on A with B = `other`. A hidden sprite never collides. A's
    // corner is its position truncated with negatives taken as 0, B's corner
    // is getX()/getY(); all arithmetic is unsigned 32-bit, so an edge of B
    // that is negative lies beyond every edge of A. Boxes span one pixel more
    // than their frames, so meeting edges collide in the two box tests.
    bool collidesWithBox(const ZRSprite* other) const;
    // Boxes shrunk by each sprite's insets (a tenth of its frame size).
    bool collidesWithInsetBox(const ZRSprite* other) const;
    // Some pixel of the overlap is opaque (differs from its own sprite's
    // colour key) in both current frames; read through getPixel, so always
    // false for frames that do not hold 4 bytes per pixel.
    bool collidesWithPixels(const ZRSprite* other) const;
    // The same, reading both frames' pixel memory directly, each locked once.
    // Frames that do not hold 4 bytes per pixel take collidesWithPixels.
    bool collidesWithPixels32(const ZRSprite* other) const;
    // The 32-bit pixel at (column, row) of the current frame, or the colour
    // key for frames that do not hold 4 bytes per pixel. The caller keeps
    // column below getWidth() and row below getHeight().
    Uint32 getPixel(int column, int row) const;

protected:
    // Ends a running one-shot without its ending steps, so that the next
    // playOnce starts afresh; for a bullet given back to its pool.
    void abandonOneShot() { playingOnce = false; }

private:
    void reset();
    void cutFrames(const char* path, int columns, int rows);
    Uint32 unmatchableColorKey() const;
    AnimationState runningState() const;
    void endOneShot();

    bool visible = true;
    int frameHeight = 0;
    int frameWidth = 0;
    Uint32 firstFrame = 0;
    Uint32 lastFrame = 0;
    bool loopForever = false;
    int loopsLeft = 0;
    Uint32 lastMoveTime = 0;
    Uint32 lastAnimationTime = 0;
    Uint32 lastAccelerationTime = 0;
    Uint32 moveInterval = 0;
    Uint32 animationInterval = 0;
    Uint32 accelerationInterval = 0;
    int animationTop = -1;
    AnimationState animationStack[4];
    Uint32 frame = 0;
    bool playingOnce = false;
    Uint32 frameCount = 0;
    SurfacePtr sheet;
    SDL_Surface* frameSurface = nullptr;
    std::vector<SurfacePtr> frames;
    Uint32 colorKey = 0;
    float x = 0, y = 0;
    float vx = 0, vy = 0;
    float ax = 0, ay = 0;
    float drawX = 0, drawY = 0;
    int insetY = 0;
    int insetX = 0;
};
