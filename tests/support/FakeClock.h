// A clock the test moves by hand, installed through the engine's clock seam
// for the lifetime of the object.
#pragma once

#include <SDL.h>

class FakeClock {
public:
    explicit FakeClock(Uint32 start = 1000);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void set(Uint32 ms);
    void advance(Uint32 ms);
    Uint32 now() const;
};
