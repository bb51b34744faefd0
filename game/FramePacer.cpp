#include "FramePacer.h"

#include "Clock.h"

FramePacer::FramePacer(void (*delay)(Uint32)) : delay_(delay), gridOrigin_(currentTicks()) {}

Uint32 FramePacer::slotStart(Uint32 slot) const { return gridOrigin_ + slot * 1000 / kFramesPerSecond; }

void FramePacer::waitForNextFrame() {
    ++slotsSinceOrigin_;
    Uint32 nextSlot = slotStart(slotsSinceOrigin_);
    Uint32 now = currentTicks();
    // Signed difference: the clock may wrap around between the two readings.
    Sint32 remaining = static_cast<Sint32>(nextSlot - now);
    if (remaining < 0) {
        gridOrigin_ = now;
        slotsSinceOrigin_ = 0;
        return;
    }
    if (remaining > 0) delay_(static_cast<Uint32>(remaining));
    // Every second the grid moves its origin on, keeping the slot count small.
    if (slotsSinceOrigin_ == kFramesPerSecond) {
        gridOrigin_ = nextSlot;
        slotsSinceOrigin_ = 0;
    }
}
