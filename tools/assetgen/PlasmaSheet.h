// "blueplasma.bmp": 4 frames of 8x8 on a black key, a cyan ball of plasma
// whose core swells and whose sparks turn between straight and diagonal.
#pragma once

#include "Canvas.h"

constexpr int plasmaFrameSize = 8;
constexpr int plasmaFrameCount = 4;

Canvas drawPlasmaSheet();
