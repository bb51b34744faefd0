/*
 * Builds smooth noise by hashing a pseudo-random value at each integer lattice point and blending
 * the four corners around a point with a smoothstep fade. fractalNoise sums several layers of it.
 * The y lattice index is wrapped before hashing, so the rows of values repeat.
 */
#include "Noise.h"

#include "Random.h"

#include <cmath>

namespace {

double latticeValue(int x, int y, int periodY, std::uint32_t seed) {
    // The double modulo keeps negative rows in 0..periodY-1: y = -1 with period 4 gives ((-1 % 4)
    // + 4) % 4 = 3.
    if (periodY > 0) y = ((y % periodY) + periodY) % periodY;
    // Dividing the top 24 bits of the hash by 2^24 - 1 lets the result reach both 0 and 1 exactly.
    return static_cast<double>(latticeHash(x, y, seed) >> 8) / 16777215.0;
}

double fade(double t) { return t * t * (3.0 - 2.0 * t); }

} // namespace

double valueNoise(double x, double y, int periodY, std::uint32_t seed) {
    const double cellX = std::floor(x);
    const double cellY = std::floor(y);
    const int ix = static_cast<int>(cellX);
    const int iy = static_cast<int>(cellY);
    const double fx = fade(x - cellX);
    const double fy = fade(y - cellY);
    const double top = latticeValue(ix, iy, periodY, seed) +
                       (latticeValue(ix + 1, iy, periodY, seed) - latticeValue(ix, iy, periodY, seed)) * fx;
    const double bottom = latticeValue(ix, iy + 1, periodY, seed) +
                          (latticeValue(ix + 1, iy + 1, periodY, seed) - latticeValue(ix, iy + 1, periodY, seed)) * fx;
    return top + (bottom - top) * fy;
}

double fractalNoise(double x, double y, int octaves, int periodY, std::uint32_t seed) {
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave shifts the seed, so the finer layers do not copy the coarser ones.
        sum += valueNoise(x, y, periodY, seed + static_cast<std::uint32_t>(octave) * 7919u) * weight;
        total += weight;
        x *= 2.0;
        y *= 2.0;
        // The period doubles along with the coordinates, so every octave repeats at the same
        // distance in the caller's units.
        if (periodY > 0) periodY *= 2;
        weight *= 0.5;
    }
    // Two octaves weigh 1 + 0.5 = 1.5, and dividing by that brings the sum back into [0, 1].
    return sum / total;
}
