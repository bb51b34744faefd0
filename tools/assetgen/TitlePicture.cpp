/*
 * Composes the title picture in painting order: the empty night city with its moon, buildings and
 * guns along the bottom, rocks with streaks, a plasma shot and a burst, then the name and two
 * lines of text, each centred on the 320-pixel width. Every sprite sheet is generated afresh by
 * its draw function and one frame is cropped from it. Later draws overwrite earlier ones, so the
 * text sits above the action.
 */
#include "TitlePicture.h"

#include "BuildingSheet.h"
#include "CityBackground.h"
#include "ExplosionSheet.h"
#include "FontSheet.h"
#include "GunSheets.h"
#include "Palette.h"
#include "PlasmaSheet.h"
#include "RockSheet.h"

#include <string>

namespace {

constexpr int screenWidth = 320;
// Tucked into the corner, clear of the name.
const Moon titleMoon{294.0, 20.0, 10.0};

// Frames lie side by side, so with 20-pixel frames, frame 2 starts at x = 40.
Canvas frameOf(const Canvas& sheet, int frameWidth, int index) {
    return sheet.cropped(frameWidth * index, 0, frameWidth, sheet.height());
}

// A rock with a fading streak behind it, falling down and a little to the side.
void drawFallingRock(Canvas& picture, const Canvas& rocks, int frame, int x, int y, int driftPerTen) {
    for (int step = 1; step <= 14; ++step) {
        // Each step goes 2 pixels up and back by driftPerTen/10. With a drift of 6, step 5 is at
        // (x+5, y-4).
        const int tx = x + 8 - step * driftPerTen / 10;
        const int ty = y + 6 - step * 2;
        // The blend weight grows with the step, up to 238 at step 14, so the trail fades into the
        // sky.
        const Rgb streak = mix(palette::fireOrange, palette::skyLow, step * 256 / 15);
        picture.set(tx, ty, streak);
        // A second, dimmer pixel on the first seven steps thickens the trail near the rock.
        if (step < 8) picture.set(tx + 1, ty, mix(streak, palette::skyLow, 96));
    }
    // The rock is drawn after its streak so it covers where the trail begins.
    picture.blitKeyed(frameOf(rocks, rockFrameSize, frame), x, y, palette::whiteKey);
}

void drawCityRow(Canvas& picture) {
    const Canvas buildings = drawBuildingSheet();
    for (int i = 0; i < 12; ++i) {
        // Two of the twelve already burn: the game is under way.
        const int frame = i == 3 ? 2 : (i == 9 ? 5 : 0);
        // The buildings stand 20 pixels apart, from x = 40 to x = 260.
        picture.blitKeyed(frameOf(buildings, buildingFrameWidth, frame), 40 + 20 * i, 200, palette::whiteKey);
    }
    picture.blitKeyed(frameOf(drawLeftGunSheet(), gunFrameSize, 4), 0, 208, palette::whiteKey);
    picture.blitKeyed(frameOf(drawRightGunSheet(), gunFrameSize, 0), 288, 208, palette::whiteKey);
}

void drawAction(Canvas& picture) {
    const Canvas rocks = drawRockSheet();
    drawFallingRock(picture, rocks, 1, 34, 98, 6);
    drawFallingRock(picture, rocks, 5, 250, 118, -8);
    drawFallingRock(picture, rocks, 3, 174, 188, 3);
    // A shot on its way from the left gun, and a rock it has just met.
    const Canvas shot = frameOf(drawPlasmaSheet(), plasmaFrameSize, 2);
    // The shot's trail runs down and to the left, 4 pixels left and 2 down per step, fading with a
    // weight of step·24 up to 240.
    for (int step = 1; step <= 10; ++step)
        picture.set(206 - step * 4, 134 + step * 2, mix(palette::plasmaBright, palette::skyLow, step * 24));
    // The shot and burst sheets use the black key, while rocks, buildings and guns use the white
    // key.
    picture.blitKeyed(shot, 204, 130, palette::blackKey);
    const Canvas burst = frameOf(drawExplosionSheet(), explosionFrameSize, 5);
    picture.blitKeyed(burst, 226, 106, palette::blackKey);
}

} // namespace

Canvas drawTitlePicture(const TextRenderer& text) {
    // The background must come first, since every later call draws over it.
    Canvas picture = drawEmptyCity(titleMoon);
    drawCityRow(picture);
    drawAction(picture);

    const LargeTextStyle icy{{palette::plasmaCore, palette::plasmaBright, palette::plasmaMid, Rgb(86, 72, 214)},
                             Rgb(244, 255, 255),
                             Rgb(20, 34, 110),
                             palette::rim,
                             Rgb(12, 8, 30)};
    const std::string name = "TARVOLUNE";
    const int scale = 4;
    // Centring uses (320 − width) / 2 on the ink-only width, so the visible letters are balanced.
    text.drawLarge(picture, (screenWidth - text.measureLarge(name, scale)) / 2, 40, name, scale, icy);

    const std::string tagline = "Defend the city";
    const TextStyle lavender{Rgb(236, 228, 255), Rgb(176, 160, 236), palette::rim};
    text.draw(picture, (screenWidth - text.measure(tagline)) / 2, 82, tagline, lavender);

    const std::string invitation = "Press a key or button";
    text.draw(picture, (screenWidth - text.measure(invitation)) / 2, 150, invitation, gameTextStyle());
    return picture;
}
