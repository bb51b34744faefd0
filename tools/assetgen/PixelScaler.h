// Enlarges one-bit masks by 1 to 4 with the Scale2x/Scale3x rules, which
// round the stair steps of diagonals and corners instead of making big
// square blocks.
#pragma once

#include "Mask.h"

Mask scaleSmooth(const Mask& source, int factor);
