// "rocks.bmp": 8 frames of 16x16 on a white key, a lumpy stone turning an
// eighth of a turn per frame. The light stays put while the stone and its
// craters turn, which is what makes it read as tumbling.
#pragma once

#include "Canvas.h"

constexpr int rockFrameSize = 16;
constexpr int rockFrameCount = 8;

Canvas drawRockSheet();
