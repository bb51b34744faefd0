// Well-defined conversions of float coordinates to whole pixels. A plain
// cast of a float outside the target's range (or of a NaN) is undefined
// behaviour; sprites can drift arbitrarily far, so every conversion here
// saturates instead.
#pragma once

#include <SDL.h>

#include <climits>

// Truncation toward zero; beyond the range of int the nearest limit; NaN 0.
inline int truncateToInt(float value) {
    if (value != value) return 0;
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

// Truncation toward zero where every negative value (and NaN) gives 0 and
// values beyond 32 bits give the largest Uint32.
inline Uint32 truncateToUnsigned(float value) {
    if (!(value > 0.0f)) return 0;
    if (value >= 4294967296.0f) return 0xFFFFFFFFu;
    return static_cast<Uint32>(value);
}
