// Smooth value noise for the textures of stone, fire, smoke and clouds.
// Results lie in [0, 1]. With periodY > 0 the noise repeats every periodY
// lattice cells down the y axis, which lets an animation that scrolls the
// noise upward loop without a jump.
#pragma once

#include <cstdint>

double valueNoise(double x, double y, int periodY, std::uint32_t seed);

// Sum of `octaves` layers of value noise, each twice as fine and half as
// strong as the last, rescaled to [0, 1].
double fractalNoise(double x, double y, int octaves, int periodY, std::uint32_t seed);
