/*
 * Opens SDL on the dummy video and audio drivers with a 320x240 screen at the depth asked for, and
 * offers two pixel helpers: rgbAt reads a pixel back as 0xRRGGBB, and writeBmp fills a 32-bit
 * surface from a colour function and saves it as a BMP.
 */
#include "HeadlessVideo.h"

#include <gtest/gtest.h>

#include <cstdlib>

HeadlessVideo::HeadlessVideo(int bitsPerPixel, Uint32 initFlags) {
    // Set before SDL_Init, where SDL picks its drivers; the 1 overwrites any value already in the
    // environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // ADD_FAILURE records the failure and lets the test go on, so screen() can be null afterwards.
    if (SDL_Init(initFlags) < 0) ADD_FAILURE() << "SDL_Init: " << SDL_GetError();
    screen_ = SDL_SetVideoMode(320, 240, bitsPerPixel, 0);
    if (!screen_) ADD_FAILURE() << "SDL_SetVideoMode: " << SDL_GetError();
}

HeadlessVideo::~HeadlessVideo() { SDL_Quit(); }

Uint32 rgbAt(SDL_Surface* surface, int x, int y) {
    Uint8 r = 0, g = 0, b = 0;
    SDL_LockSurface(surface);
    // Rows are stepped by pitch, not by width times bytes per pixel, since SDL may pad rows.
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 pixel = 0;
    switch (surface->format->BytesPerPixel) {
        case 4: pixel = reinterpret_cast<const Uint32*>(row)[x]; break;
        case 2: pixel = reinterpret_cast<const Uint16*>(row)[x]; break;
        default: pixel = row[x]; break;
    }
    SDL_UnlockSurface(surface);
    // SDL_GetRGB converts through the surface's own format, so at 32 bits pure red comes back as
    // 0xFF0000 whatever the channel order.
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
}

void writeBmp(const char* path, int width, int height, Uint32 (*colourOf)(int x, int y)) {
    SDL_Surface* picture =
        SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    // On failure ASSERT_NE returns from this void function, so nothing is locked or saved.
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    SDL_LockSurface(picture);
    for (int y = 0; y < height; ++y) {
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        // The masks put red in bits 16 to 23 and give no alpha, so a 0xRRGGBB value is stored as
        // it is, with its top byte cleared.
        for (int x = 0; x < width; ++x) row[x] = colourOf(x, y) & 0xFFFFFF;
    }
    SDL_UnlockSurface(picture);
    EXPECT_EQ(SDL_SaveBMP(picture, path), 0) << SDL_GetError();
    SDL_FreeSurface(picture);
}
