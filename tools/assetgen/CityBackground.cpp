#include "CityBackground.h"

#include "Palette.h"

namespace {

constexpr int screenWidth = 320;
constexpr int screenHeight = 240;
// The buildings' sprites stand on y = 200 and reach the bottom edge; the
// ground shows between and below what is left of them.
constexpr int groundTop = 234;
constexpr int horizonY = 200;
const Moon playMoon{274.0, 46.0, 12.0};

// The guns' 32x32 sprites sit in the bottom corners.
const Box leftGunPlace{0, 208, 32, 32};
const Box rightGunPlace{288, 208, 32, 32};
// "Time: 00.00" is drawn from x = 100 on the line y = 10.
const Box timeLine{94, 6, 150, 24};

} // namespace

Canvas drawEmptyCity(const Moon& moon) {
    Canvas city(screenWidth, screenHeight, palette::skyZenith);
    paintSky(city, horizonY, moon);
    const Box moonArea{static_cast<int>(moon.centreX - moon.radius) - 3, static_cast<int>(moon.centreY - moon.radius) - 3,
                       static_cast<int>(moon.radius * 2) + 7, static_cast<int>(moon.radius * 2) + 7};
    paintStars(city, 110, 170, {timeLine, moonArea}, 0x57A125u);

    const std::vector<Box> quiet{leftGunPlace, rightGunPlace};
    SkylineLayer far;
    far.topMin = 134;
    far.topMax = 178;
    far.widthMin = 8;
    far.widthMax = 20;
    far.bottom = groundTop;
    far.body = palette::farSkyline;
    far.window = palette::distantWindow;
    far.windowChance = 14;
    far.seed = 0xFA4u;
    paintSkyline(city, far, quiet);

    SkylineLayer near;
    near.topMin = 166;
    near.topMax = 196;
    near.widthMin = 10;
    near.widthMax = 24;
    near.bottom = groundTop;
    near.body = palette::nearSkyline;
    near.window = palette::nearWindow;
    near.windowChance = 20;
    near.wideWindows = true;
    near.seed = 0x4EA7u;
    paintSkyline(city, near, quiet);

    paintGround(city, groundTop);
    return city;
}

Canvas drawCityBackground() { return drawEmptyCity(playMoon); }
