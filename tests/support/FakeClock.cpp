/*
 * Drives the engine's tick source from one file-scope millisecond value that set and advance move
 * and now reads, so every FakeClock object shares that value.
 */
#include "FakeClock.h"

#include "Clock.h"

namespace {
Uint32 fakeNow = 0;
Uint32 readFakeNow() { return fakeNow; }
}  // namespace

FakeClock::FakeClock(Uint32 start) {
    fakeNow = start;
    setTicksSource(readFakeNow);
}

// Hands the clock seam a null source when the fake clock goes away.
FakeClock::~FakeClock() { setTicksSource(nullptr); }

void FakeClock::set(Uint32 ms) { fakeNow = ms; }
void FakeClock::advance(Uint32 ms) { fakeNow += ms; }
Uint32 FakeClock::now() const { return fakeNow; }
