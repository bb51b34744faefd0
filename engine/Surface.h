// Owning handle for SDL surfaces, and the one loader of BMP files in the
// display format. Every picture the game draws comes through here, so a
// missing or unreadable file is reported once, with its name, instead of
// surfacing later as a draw through a null pointer.
#pragma once

#include <SDL.h>

#include <memory>

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Loads the BMP at `path` (SDL_RWFromFile "rb" + SDL_LoadBMP_RW, which closes
// the stream) and converts it with SDL_DisplayFormat. Never returns null:
// throws std::runtime_error "<path>: <SDL error>" when the file cannot be
// opened, read or converted.
SurfacePtr loadDisplayFormatBmp(const char* path);
