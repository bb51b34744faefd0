// The one timing rule of the engine's timers (a sprite's motion, animation
// and acceleration, a pool's rate limiter), kept in one place so they cannot
// drift apart.
#pragma once

#include "Clock.h"

// Decides whether a step `intervalMs` after `lastStepMs` is due now and, if
// so, stamps `lastStepMs` with the current time. An interval of 0 is off.
// The difference is taken in unsigned 32-bit arithmetic so the clock's wrap
// after 49.7 days changes nothing, and it must be strictly greater than the
// interval. Missed steps are not made up: the next interval counts from now.
inline bool takeDueStep(Uint32 intervalMs, Uint32& lastStepMs) {
    if (intervalMs == 0) return false;
    Uint32 now = currentTicks();
    if (now - lastStepMs <= intervalMs) return false;
    lastStepMs = now;
    return true;
}
