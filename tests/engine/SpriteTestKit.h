// Shared pieces of the engine tests: sheets written by the test itself into
// a temporary folder, a headless 32-bit screen and a hand-driven clock.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "FakeClock.h"
#include "HeadlessVideo.h"
#include "ZRSprite.h"

// A sheet colour that encodes its own coordinates on the sheet (x below
// 4096, y below 2048), so any pixel of a frame tells where it was cut from.
// Never black, never magenta.
Uint32 coordinateColour(int x, int y);
int sheetXOf(Uint32 colour);
int sheetYOf(Uint32 colour);

// The (r, g, b) of a sheet pixel, packed 0xRRGGBB as rgbAt answers.
constexpr Uint32 kMagenta = 0xFF00FF;
constexpr Uint32 kGreen = 0x00C000;
constexpr Uint32 kBlack = 0x000000;

// A folder of its own under the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A 32-bit headless screen (or another depth), a fake clock at 1000 ms and a
// folder for sheets. The screen is declared first so that it outlives the
// sprites a test makes.
class SpriteTest : public ::testing::Test {
protected:
    explicit SpriteTest(int bitsPerPixel = 32) : video(bitsPerPixel) {}

    // Writes a `width` x `height` sheet painted by `colourOf` and returns
    // its path.
    std::string sheet(const std::string& name, int width, int height,
                      Uint32 (*colourOf)(int, int) = coordinateColour);

    SDL_Surface* screen() const { return video.screen(); }
    // Clears the screen to black.
    void clearScreen();

    HeadlessVideo video;
    FakeClock clock{1000};
    TempFolder folder;
};

// Puts a sprite at a position that need not be whole, through one motion
// step (setPosition takes whole pixels only). Leaves velocity at 0.
void placeAt(ZRSprite& sprite, float x, float y);

// The frame index a sprite's current frame surface was cut from, for a
// strip of `frameWidth`-wide frames painted with coordinateColour.
int shownFrame(const ZRSprite& sprite, int frameWidth);
