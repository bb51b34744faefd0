// Encodes a canvas as an uncompressed 24-bit BMP (BITMAPINFOHEADER,
// bottom-up rows padded to 4 bytes): the plainest form SDL_LoadBMP reads.
#pragma once

#include "Canvas.h"

#include <cstdint>
#include <vector>

std::vector<std::uint8_t> encodeBmp(const Canvas& picture);
