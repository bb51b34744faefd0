// An 8-bit-per-channel colour, the unit of every picture the generator draws.
#pragma once

#include <cstdint>

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr Rgb() = default;
    constexpr Rgb(int red, int green, int blue)
        : r(static_cast<std::uint8_t>(red)), g(static_cast<std::uint8_t>(green)),
          b(static_cast<std::uint8_t>(blue)) {}

    friend constexpr bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    friend constexpr bool operator!=(Rgb a, Rgb b) { return !(a == b); }
};

// Integer blend from `a` (amount 0) to `b` (amount 256); amounts outside
// 0..256 are clamped, so callers may pass unclamped ramps.
Rgb mix(Rgb a, Rgb b, int amount);

// Blend through an ordered list of stops spread evenly over 0..4096.
Rgb ramp(const Rgb* stops, int stopCount, int position4096);

// Multiplies each channel by scale/256, clamped to 0..255.
Rgb scaled(Rgb colour, int scale256);
