// Holds the play loop to at most 60 presented frames a second. Slots lie on
// a fixed 1000/60 ms grid, so rounding to whole milliseconds never drifts;
// a frame that ran late is not waited for and not caught up: the grid
// starts again from that moment.
#pragma once

#include <SDL.h>

class FramePacer {
public:
    static constexpr Uint32 kFramesPerSecond = 60;

    // The grid starts now (clock seam). `delay` sleeps for whole
    // milliseconds; tests pass one that moves their fake clock.
    explicit FramePacer(void (*delay)(Uint32) = SDL_Delay);

    // Called after a frame was presented: waits out the rest of its slot.
    void waitForNextFrame();

private:
    Uint32 slotStart(Uint32 slot) const;

    void (*delay_)(Uint32);
    Uint32 gridOrigin_;
    Uint32 slotsSinceOrigin_ = 0;
};
