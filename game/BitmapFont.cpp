#include "BitmapFont.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace {
constexpr int kCellSize = 16;
}

void readWidths(const char* path, Uint8 (&widths)[256]) {
    std::ifstream file(path, std::ios::in | std::ios::binary);
    file.read(reinterpret_cast<char*>(widths), sizeof widths);
    // A short file is as useless as a missing one: its widths would belong
    // to another sheet, so every character falls back to a full cell.
    if (file.fail() || file.bad()) std::memset(widths, kFallbackWidth, sizeof widths);
}

std::unique_ptr<BitmapFont> loadFont() {
    auto font = std::make_unique<BitmapFont>();
    font->glyphs = loadDisplayFormatBmp(kGlyphSheetFile);
    Uint32 black = SDL_MapRGB(SDL_GetVideoSurface()->format, 0, 0, 0);
    SDL_SetColorKey(font->glyphs.get(), SDL_SRCCOLORKEY | SDL_RLEACCEL, black);
    readWidths(kWidthFile, font->widths);
    return font;
}

int drawText(const BitmapFont& font, const char* text, Sint16 x, Sint16 y) {
    SDL_Surface* screen = SDL_GetVideoSurface();
    SDL_Rect source = {0, 0, kCellSize, kCellSize};
    Sint16 penX = x;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
        source.x = static_cast<Sint16>((*c & 0x0F) << 4);
        source.y = static_cast<Sint16>(*c & 0xF0);
        // SDL rewrites the destination when it clips, so each glyph gets a
        // fresh one and the pen is kept apart.
        SDL_Rect destination = {penX, y, kCellSize, kCellSize};
        SDL_BlitSurface(font.glyphs.get(), &source, screen, &destination);
        penX = static_cast<Sint16>(penX + font.widths[*c]);
    }
    return penX;
}

void formatElapsedTime(Uint32 start, Uint32 now, char (&text)[16]) {
    Uint32 elapsed = now - start;
    unsigned seconds = elapsed / 1000;
    unsigned hundredths = (elapsed % 1000) / 10;
    std::snprintf(text, sizeof text, "%02u.%02u", seconds, hundredths);
}

void drawElapsedTime(Uint32 start, Uint32 now, const BitmapFont& font, int x, int y) {
    char text[16];
    formatElapsedTime(start, now, text);
    drawText(font, text, static_cast<Sint16>(x), static_cast<Sint16>(y));
}
