// A tiny seeded pseudo-random generator (xorshift32) so that every asset
// comes out byte-identical on every build and machine.
#pragma once

#include <cstdint>

class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

    std::uint32_t next();
    // A whole number from 0 to limit - 1; limit must be positive.
    int below(int limit);
    // A whole number from low to high inclusive.
    int between(int low, int high);
    // A double in [0, 1), built from 24 random bits so it is exact.
    double unit();
    // A double in [-1, 1).
    double signedUnit() { return unit() * 2.0 - 1.0; }

private:
    std::uint32_t state_;
};

// A stateless hash of lattice coordinates: the same (x, y, seed) always gives
// the same 32 bits. Used by the noise textures of fire, smoke and stone.
std::uint32_t latticeHash(int x, int y, std::uint32_t seed);
