// The game's one font: a 256x256 sheet of 16x16 glyph cells ("vera.bmp",
// black transparent) and 256 advance widths in pixels ("vera.dat").
// Text is drawn straight into the video surface; nothing is flipped here.
#pragma once

#include "Surface.h"

#include <SDL.h>

#include <memory>

struct BitmapFont {
    Uint8 widths[256];  // advance of character code c, in pixels
    SurfacePtr glyphs;  // in the display format, black as colour key
};

constexpr char kGlyphSheetFile[] = "vera.bmp";
constexpr char kWidthFile[] = "vera.dat";
constexpr Uint8 kFallbackWidth = 16;

// Loads the glyph sheet and the width file from the working directory.
// Throws std::runtime_error when the glyph sheet cannot be loaded; a
// missing or short width file gives every character the fall-back width.
std::unique_ptr<BitmapFont> loadFont();

// Reads the first 256 bytes of `path` as widths; fewer than 256 bytes (or
// no file) sets all widths to kFallbackWidth.
void readWidths(const char* path, Uint8 (&widths)[256]);

// Draws `text` with its top-left corner at (x, y); returns the pen x after
// the last character. Characters are unsigned bytes.
int drawText(const BitmapFont& font, const char* text, Sint16 x, Sint16 y);

// The time from `start` to `now` as "SS.hh" (seconds in full, hundredths
// truncated); wrap-around of the clock between the two is harmless.
void formatElapsedTime(Uint32 start, Uint32 now, char (&text)[16]);

// Draws formatElapsedTime(start, now) at (x, y).
void drawElapsedTime(Uint32 start, Uint32 now, const BitmapFont& font, int x, int y);
