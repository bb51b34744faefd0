// A headless SDL screen for tests: the dummy video driver and dummy audio,
// at an explicit depth (the dummy driver's default of 8 bits flattens
// colours and loses colour keys).
#pragma once

#include <SDL.h>

class HeadlessVideo {
public:
    explicit HeadlessVideo(int bitsPerPixel = 32, Uint32 initFlags = SDL_INIT_VIDEO);
    ~HeadlessVideo();
    HeadlessVideo(const HeadlessVideo&) = delete;
    HeadlessVideo& operator=(const HeadlessVideo&) = delete;

    SDL_Surface* screen() const { return screen_; }

private:
    SDL_Surface* screen_;
};

// The pixel at (x, y) of a 32-bit surface, as (r, g, b) packed 0xRRGGBB.
Uint32 rgbAt(SDL_Surface* surface, int x, int y);

// Writes a BMP of `width` x `height` filled by `colourOf(x, y)` (0xRRGGBB)
// to `path`, for sheets made by the test itself.
void writeBmp(const char* path, int width, int height, Uint32 (*colourOf)(int x, int y));
