// An RGB picture in memory, for comparing screenshots of the game's window
// with each other and with the game's own BMP files.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Uint32> pixels;  // 0xRRGGBB, row by row from the top

    bool isEmpty() const { return pixels.empty(); }
    Uint32 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Reads a binary PPM (P6, 8 or 16 bits a sample); empty when unreadable.
Picture readPpm(const std::string& path);

// Reads a BMP with SDL's loader; empty when unreadable.
Picture readBmp(const std::string& path);

// The share of the pixels of the area both pictures cover (from the top-left
// corner) that are equal in both, 0 to 1.
double sharedPixelShare(const Picture& a, const Picture& b);
