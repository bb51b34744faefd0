/*
 * Draws the banner as nested chamfered octagons, each inset one pixel more than the last and
 * painted over the previous one. A scratch canvas marks the innermost area, which then gets a
 * vertical gradient. The large title and a smaller line are centred by their measured widths, and
 * keepClearOfKey runs last over the result.
 */
#include "GameOverBanner.h"

#include "FontSheet.h"
#include "Palette.h"
#include "SpriteStrip.h"

#include <vector>

namespace {

constexpr int corner = 7;

// Eight corners, with each corner of the box cut off 7 pixels along both edges. For inset 0:
// (7,0), (293,0), (300,7), and so on.
std::vector<Point> chamferedBox(double inset) {
    const double w = gameOverWidth;
    const double h = gameOverHeight;
    const double c = corner;
    return {{inset + c, inset},     {w - inset - c, inset}, {w - inset, inset + c}, {w - inset, h - inset - c},
            {w - inset - c, h - inset}, {inset + c, h - inset}, {inset, h - inset - c}, {inset, inset + c}};
}

// Each smaller octagon overwrites the one before, leaving one-pixel rings of rim, red, orange and
// red.
void drawPanel(Canvas& banner) {
    banner.fillPolygon(chamferedBox(0.0), palette::rim);
    banner.fillPolygon(chamferedBox(1.0), palette::fireRed);
    banner.fillPolygon(chamferedBox(2.0), palette::fireOrange);
    banner.fillPolygon(chamferedBox(3.0), palette::fireRed);
    Canvas inside(gameOverWidth, gameOverHeight, palette::blackKey);
    // Only the area covered by this octagon is used: any colour other than the key marks it.
    inside.fillPolygon(chamferedBox(4.0), palette::rim);
    // A deep night-purple field, a little lighter towards the bottom.
    for (int y = 0; y < gameOverHeight; ++y)
        for (int x = 0; x < gameOverWidth; ++x)
            if (inside.at(x, y) != palette::blackKey)
                banner.set(x, y, mix(Rgb(22, 14, 44), Rgb(48, 26, 78), y * 256 / gameOverHeight));
}

} // namespace

Canvas drawGameOverBanner(const TextRenderer& text) {
    Canvas banner(gameOverWidth, gameOverHeight, palette::blackKey);
    drawPanel(banner);

    const LargeTextStyle fiery{{palette::fireCore, palette::fireYellow, palette::fireOrange, palette::fireRed},
                               Rgb(255, 252, 232),
                               Rgb(96, 22, 30),
                               palette::rim,
                               Rgb(12, 8, 26)};
    const std::string title = "GAME OVER";
    const int scale = 3;
    // Integer centring: (300 - width) / 2.
    text.drawLarge(banner, (gameOverWidth - text.measureLarge(title, scale)) / 2, 12, title, scale, fiery);

    const std::string line = "The city has fallen";
    const TextStyle quiet{Rgb(230, 222, 255), Rgb(170, 156, 230), palette::rim};
    text.draw(banner, (gameOverWidth - text.measure(line)) / 2, 46, line, quiet);
    keepClearOfKey(banner, palette::blackKey);
    return banner;
}
