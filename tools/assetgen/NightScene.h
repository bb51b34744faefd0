// The night city that both the play background and the title picture stand
// on: a dithered sky with moon, clouds and stars, two layers of distant
// skyline, and the ground. All sizes are pixels of the 320x240 screen.
#pragma once

#include "Canvas.h"

#include <cstdint>
#include <vector>

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

struct Moon {
    double centreX = 0.0;
    double centreY = 0.0;
    double radius = 0.0;
};

// Sky gradient, moonlit haze and thin clouds, ordered-dithered to the
// 16-bit colour grid so a 16-bit screen shows no bands.
void paintSky(Canvas& picture, int horizonY, const Moon& moon);

// Stars scattered above `lowestY`, none inside the `keepClear` boxes (text,
// moon).
void paintStars(Canvas& picture, int starCount, int lowestY, const std::vector<Box>& keepClear, std::uint32_t seed);

// One layer of skyline silhouettes: blocks whose tops lie between topMin and
// topMax, lit windows with the given chance in percent, windows left out
// inside the `unlit` boxes.
struct SkylineLayer {
    int topMin = 0;
    int topMax = 0;
    int widthMin = 0;
    int widthMax = 0;
    int bottom = 0;
    Rgb body;
    Rgb window;
    int windowChance = 0;
    bool wideWindows = false;
    std::uint32_t seed = 0;
};
void paintSkyline(Canvas& picture, const SkylineLayer& layer, const std::vector<Box>& unlit);

// The strip of ground from `top` to the bottom edge.
void paintGround(Canvas& picture, int top);
