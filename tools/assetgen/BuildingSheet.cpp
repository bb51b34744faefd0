#include "BuildingSheet.h"

#include "Noise.h"
#include "Palette.h"
#include "PortableMath.h"
#include "Random.h"
#include "SpriteStrip.h"

#include <vector>

namespace {

constexpr int width = buildingFrameWidth;
constexpr int height = buildingFrameHeight;
constexpr int burningFrames = buildingFrameCount - 1;

constexpr int parapetY = 6;
const int windowColumns[] = {3, 8, 13};
const int windowRows[] = {9, 13, 17, 21, 25};
constexpr int windowHeight = 2;
constexpr int groundFloorY = 29;

void drawWindow(Canvas& frame, int x, int y, Random& random) {
    const int chance = random.below(100);
    if (chance < 30) {
        frame.fillRect(x, y, 3, windowHeight, palette::windowDark);
        frame.set(x, y, mix(palette::windowDark, palette::wallLight, 128));
        return;
    }
    const Rgb light = chance < 90 ? (chance < 66 ? palette::windowLit : palette::windowWarm) : palette::windowTv;
    frame.fillRect(x, y, 3, windowHeight, light);
    frame.fillRect(x, y, 3, 1, mix(light, palette::windowGlow, 150));
    // A curtain or a figure: one darker pixel keeps the grid from looking
    // printed.
    if (random.below(3) == 0) frame.set(x + random.below(3), y + 1, mix(light, palette::wall, 110));
}

// The height of the broken walls, as the top row of wall per column.
const int ruinTop[width] = {16, 15, 14, 14, 15, 17, 19, 20, 21, 21, 20, 19, 19, 21, 23, 24, 23, 22, 23, 25};

// A brightness of the fire above the wall at (x, y) in burning frame
// `step`, above 0.5 where there are flames; the noise scrolls up one lattice
// period over the seven frames, so frame 7 leads back into frame 1.
double fireHeat(int x, int y, int step) {
    const int period = 7;
    const double cell = 3.0;
    const double scroll = step * cell * period / burningFrames;
    const double noise = fractalNoise(x / cell, (y + scroll) / cell, 2, period, 0xF12Eu);
    const double above = ruinTop[x] - y;
    // Taller tongues in the middle of the ruin, where most of it burns.
    const double middle = (x - 9.5) / 10.0;
    const double reach = 13.0 - 7.0 * middle * middle;
    return (1.0 - above / reach) * 1.05 + (noise - 0.5) * 1.2;
}

Rgb fireColour(double heat) {
    if (heat > 1.05) return palette::fireCore;
    if (heat > 0.85) return palette::fireYellow;
    if (heat > 0.66) return palette::fireOrange;
    return palette::fireRed;
}

// Smoke density at (x, y): a plume that leans right as it rises, thinning
// towards its sides and the top of the frame.
double smokeDensity(int x, int y, int step) {
    const int period = 4;
    const double cell = 4.0;
    const double scroll = step * cell * period / burningFrames;
    const double noise = fractalNoise(x / cell, (y + scroll) / cell, 2, period, 0x5307Eu);
    const double centre = 8.0 + (16.0 - y) * 0.35;
    const double side = (x - centre) / 8.0;
    const double shape = 1.0 - side * side - portable::smoothstep(10.0, 0.0, y) * 0.35;
    return noise * 0.9 + shape * 0.5;
}

void drawRuinWalls(Canvas& frame, int step) {
    for (int x = 0; x < width; ++x) {
        for (int y = ruinTop[x]; y < height; ++y) {
            // Charred walls, warmer near the flames on their broken top.
            Rgb colour = mix(palette::soot, palette::fireRed, 90 - (y - ruinTop[x]) * 12);
            if (x == 0) colour = mix(colour, palette::fireOrange, 60);
            if (x >= width - 2) colour = mix(colour, palette::rim, 140);
            frame.set(x, y, colour);
        }
        frame.set(x, ruinTop[x], mix(palette::soot, palette::fireOrange, 170));
    }
    // The window holes of the floors that still stand: fire inside most of
    // them, flickering from frame to frame, a few burnt out.
    Random random(0xB0B5u);
    for (int row : windowRows) {
        for (int column : windowColumns) {
            const int phase = random.below(burningFrames);
            const bool burntOut = random.below(100) < 30;
            const int flicker = (phase + step) % burningFrames;
            const Rgb inside = burntOut ? palette::rim
                                        : (flicker < 2 ? palette::fireYellow
                                                       : (flicker < 5 ? palette::fireOrange : palette::fireRed));
            // Openings cut by the broken top stay as notches in the wall.
            for (int dx = 0; dx < 3; ++dx)
                for (int dy = 0; dy < windowHeight; ++dy)
                    if (row + dy > ruinTop[column + dx] + 1) frame.set(column + dx, row + dy, inside);
            if (!burntOut && row > ruinTop[column + 1] + 1)
                frame.set(column + (phase + step) % 3, row, mix(inside, palette::fireCore, 140));
        }
    }
    // The broken steel frame sticks out of the top.
    frame.fillRect(4, 9, 1, 6, palette::metalDark);
    frame.set(5, 9, palette::metalDark);
    frame.set(3, 11, palette::metalDark);
    // Rubble heaped at the bottom, with embers that glow on and off.
    Random rubble(0x2B1Eu);
    for (int x = 0; x < width; ++x) {
        const int heapTop = groundFloorY + 3 + rubble.below(3);
        for (int y = heapTop; y < height; ++y) {
            const int pick = rubble.below(10);
            Rgb colour = pick < 2 ? palette::rockShade : (pick < 8 ? palette::soot : palette::rockDeep);
            if (pick == 9 && (x + y + step) % 3 == 0) colour = palette::ember;
            frame.set(x, y, colour);
        }
        frame.set(x, heapTop, palette::rockBody);
    }
}

Canvas drawBurningFrame(int step) {
    Canvas frame(width, height, palette::whiteKey);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < ruinTop[x]; ++y) {
            const double heat = fireHeat(x, y, step);
            const double smoke = smokeDensity(x, y, step);
            if (heat > 0.5) {
                frame.set(x, y, fireColour(heat));
            } else if (smoke > 0.78) {
                // Lit from below by the fire, in shadow on top.
                const bool underside = smokeDensity(x, y + 1, step) <= 0.78 || fireHeat(x, y + 1, step) > 0.5;
                frame.set(x, y, underside ? mix(palette::smokeLight, palette::fireOrange, 60)
                                          : (smoke > 0.92 ? palette::smokeLight : palette::smokeDark));
            }
        }
    }
    drawRuinWalls(frame, step);
    return frame;
}

} // namespace

Canvas drawStandingBuilding() {
    Canvas frame(width, height, palette::whiteKey);
    // Rooftop: a water tank on legs and an antenna with its red light.
    frame.fillRect(3, 2, 5, 3, palette::roof);
    frame.fillRect(3, 2, 5, 1, palette::metalLight);
    frame.set(4, 5, palette::wallShade);
    frame.set(6, 5, palette::wallShade);
    frame.fillRect(14, 1, 1, 5, palette::metalLight);
    frame.set(14, 0, palette::aircraftLight);
    frame.fillRect(0, parapetY, width, 1, palette::roof);
    frame.fillRect(0, parapetY + 1, width, height - parapetY - 1, palette::wall);
    // A lit left edge and a shaded right edge tell neighbours apart.
    frame.fillRect(0, parapetY + 1, 1, height, palette::wallLight);
    frame.fillRect(width - 2, parapetY + 1, 2, height, palette::wallShade);
    frame.set(width - 1, parapetY, palette::wallShade);

    Random random(0x11A7u);
    for (int row : windowRows)
        for (int column : windowColumns) drawWindow(frame, column, row, random);

    // Ground floor: lit shop fronts and the entrance under its awning.
    frame.fillRect(1, groundFloorY, width - 3, 1, palette::wallShade);
    frame.fillRect(2, groundFloorY + 2, 4, 3, palette::windowWarm);
    frame.fillRect(2, groundFloorY + 2, 4, 1, palette::windowLit);
    frame.fillRect(13, groundFloorY + 2, 3, 3, palette::windowWarm);
    frame.fillRect(13, groundFloorY + 2, 3, 1, palette::windowLit);
    frame.fillRect(8, groundFloorY + 3, 3, height - groundFloorY - 3, palette::windowLit);
    frame.fillRect(8, groundFloorY + 3, 3, 1, palette::windowGlow);
    frame.fillRect(7, groundFloorY + 2, 5, 1, palette::roof);
    frame.fillRect(0, height - 2, width, 2, palette::wallShade);
    return frame;
}

Canvas drawBuildingSheet() {
    std::vector<Canvas> frames{drawStandingBuilding()};
    for (int step = 0; step < burningFrames; ++step) frames.push_back(drawBurningFrame(step));
    return joinFrames(frames, palette::whiteKey);
}
