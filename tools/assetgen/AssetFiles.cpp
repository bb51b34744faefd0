/*
 * Draws every picture and synthesizes every sound the game loads, encodes each one as BMP or WAV
 * bytes, and pairs it with the file name the game opens. The text pictures and the font share one
 * glyph set and renderer.
 */
#include "AssetFiles.h"

#include "BmpWriter.h"
#include "BuildingSheet.h"
#include "CityBackground.h"
#include "ExplosionSheet.h"
#include "FontSheet.h"
#include "GameOverBanner.h"
#include "GlyphPatterns.h"
#include "GunSheets.h"
#include "PersonSheet.h"
#include "PlasmaSheet.h"
#include "RockSheet.h"
#include "SoundEffects.h"
#include "TextRenderer.h"
#include "TitlePicture.h"
#include "WavWriter.h"

// Each call builds all fifteen files afresh and returns them in the order they are pushed.
std::vector<AssetFile> buildAllAssets() {
    // The title picture, the game-over banner, the font sheet and the width table all use this one
    // renderer, so their letters have the same shapes.
    const GlyphPatterns glyphs;
    const TextRenderer text(glyphs);
    std::vector<AssetFile> files;
    files.push_back({"opening2.bmp", encodeBmp(drawTitlePicture(text))});
    files.push_back({"city.bmp", encodeBmp(drawCityBackground())});
    files.push_back({"building.bmp", encodeBmp(drawBuildingSheet())});
    files.push_back({"leftgun.bmp", encodeBmp(drawLeftGunSheet())});
    files.push_back({"rightgun.bmp", encodeBmp(drawRightGunSheet())});
    files.push_back({"rocks.bmp", encodeBmp(drawRockSheet())});
    files.push_back({"blueplasma.bmp", encodeBmp(drawPlasmaSheet())});
    files.push_back({"explode.bmp", encodeBmp(drawExplosionSheet())});
    files.push_back({"person.bmp", encodeBmp(drawPersonSheet())});
    files.push_back({"gameover.bmp", encodeBmp(drawGameOverBanner(text))});
    files.push_back({"vera.bmp", encodeBmp(drawFontSheet(text))});
    // The bytes from fontWidths are stored as they are, with no BMP or WAV encoding around them.
    files.push_back({"vera.dat", fontWidths(text)});
    files.push_back({"zing.wav", encodeWav(makeZing())});
    files.push_back({"explodebldg.wav", encodeWav(makeBuildingExplosion())});
    files.push_back({"exploderock.wav", encodeWav(makeRockExplosion())});
    return files;
}
