// "vera.bmp" and "vera.dat": the game's font. The sheet is 256x256, one
// 16x16 cell per character code c at x = (c & 15) * 16, y = c & 0xF0, on
// black, which the game treats as transparent. The width file holds the 256
// pen advances in pixels, one byte per code.
#pragma once

#include "Canvas.h"
#include "TextRenderer.h"

#include <cstdint>
#include <vector>

// Warm white letters with a dark rim, readable over the sky and the sprites.
TextStyle gameTextStyle();

Canvas drawFontSheet(const TextRenderer& text);
std::vector<std::uint8_t> fontWidths(const TextRenderer& text);
