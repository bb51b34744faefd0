/*
 * Turns a BMP file into a display-format surface, throwing an error with the file name and SDL's
 * message at whichever step fails: open, read or convert.
 */
#include "Surface.h"

#include <stdexcept>
#include <string>

namespace {
[[noreturn]] void failWith(const char* path, const char* what) {
    throw std::runtime_error(std::string(path) + ": " + what + ": " + SDL_GetError());
}
}  // namespace

SurfacePtr loadDisplayFormatBmp(const char* path) {
    SDL_RWops* stream = SDL_RWFromFile(path, "rb");
    if (!stream) failWith(path, "cannot open");
    SurfacePtr loaded(SDL_LoadBMP_RW(stream, 1));
    if (!loaded) failWith(path, "cannot read BMP");
    // The unconverted surface held by loaded is freed when this returns.
    SurfacePtr converted(SDL_DisplayFormat(loaded.get()));
    if (!converted) failWith(path, "cannot convert to the display format");
    return converted;
}
