// The colours the whole game shares, so the sprites, background and title
// read as one picture: night blues and purples, warm window light, hot fire,
// cyan plasma.
#pragma once

#include "Rgb.h"

namespace palette {

// Colour keys of the sprite sheets.
constexpr Rgb whiteKey(255, 255, 255);
constexpr Rgb blackKey(0, 0, 0);

// The one dark rim colour: never pure black, so it survives a black key.
constexpr Rgb rim(26, 18, 44);

constexpr Rgb skyZenith(8, 8, 30);
constexpr Rgb skyHigh(16, 14, 50);
constexpr Rgb skyLow(44, 28, 88);
constexpr Rgb skyHorizon(104, 52, 112);

constexpr Rgb starFaint(96, 104, 150);
constexpr Rgb starMedium(168, 176, 220);
constexpr Rgb starBright(236, 238, 255);

constexpr Rgb farSkyline(42, 30, 78);
constexpr Rgb nearSkyline(25, 20, 50);
constexpr Rgb distantWindow(132, 92, 96);
constexpr Rgb nearWindow(206, 146, 88);
constexpr Rgb aircraftLight(236, 56, 64);

constexpr Rgb groundEdge(72, 58, 100);
constexpr Rgb ground(34, 28, 54);
constexpr Rgb groundDeep(22, 18, 38);

constexpr Rgb wall(58, 54, 100);
constexpr Rgb wallLight(84, 78, 130);
constexpr Rgb wallShade(40, 36, 74);
constexpr Rgb roof(106, 98, 150);
constexpr Rgb windowLit(255, 208, 112);
constexpr Rgb windowWarm(246, 160, 72);
constexpr Rgb windowGlow(255, 238, 176);
constexpr Rgb windowTv(140, 184, 255);
constexpr Rgb windowDark(30, 28, 60);

constexpr Rgb fireCore(255, 246, 196);
constexpr Rgb fireYellow(255, 204, 72);
constexpr Rgb fireOrange(246, 124, 36);
constexpr Rgb fireRed(186, 50, 30);
constexpr Rgb ember(255, 112, 40);
constexpr Rgb soot(46, 34, 50);
constexpr Rgb smokeLight(96, 84, 108);
constexpr Rgb smokeDark(62, 52, 78);

constexpr Rgb plasmaCore(232, 255, 255);
constexpr Rgb plasmaBright(128, 232, 255);
constexpr Rgb plasmaMid(52, 160, 255);
constexpr Rgb plasmaEdge(34, 78, 206);

constexpr Rgb metalDark(46, 50, 82);
constexpr Rgb metal(84, 92, 136);
constexpr Rgb metalLight(140, 150, 196);
constexpr Rgb metalShine(196, 204, 236);
constexpr Rgb chargeDim(36, 104, 150);
constexpr Rgb chargeBright(110, 236, 255);

constexpr Rgb rockDeep(50, 38, 46);
constexpr Rgb rockShade(92, 70, 68);
constexpr Rgb rockBody(142, 110, 88);
constexpr Rgb rockLight(192, 156, 118);
constexpr Rgb rockShine(228, 202, 160);

} // namespace palette
