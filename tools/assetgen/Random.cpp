/*
 * Provides an xorshift32 generator with helpers for ranges and fractions, plus a stateless
 * multiply-xor-shift hash of lattice coordinates.
 */
#include "Random.h"

std::uint32_t Random::next() {
    // A zero state would stay zero for ever, which is why the constructor replaces seed 0.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

int Random::below(int limit) { return static_cast<int>(next() % static_cast<std::uint32_t>(limit)); }

int Random::between(int low, int high) { return low + below(high - low + 1); }

// 24 bits divided by 2^24, so the largest result is 1 - 2^-24.
double Random::unit() { return static_cast<double>(next() >> 8) / 16777216.0; }

std::uint32_t latticeHash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed ^ 0x85EBCA6Bu;
    h ^= static_cast<std::uint32_t>(x) * 0x27D4EB2Du;
    h = (h << 15) | (h >> 17);
    h ^= static_cast<std::uint32_t>(y) * 0x165667B1u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}
