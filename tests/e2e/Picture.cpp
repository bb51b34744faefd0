/*
 * Turns a binary PPM screenshot or a BMP file into a Picture of 0xRRGGBB words, and measures how
 * alike two pictures are. Both readers return an empty Picture on any failure, so callers check
 * isEmpty before comparing. sharedPixelShare compares only the top-left area that both pictures
 * cover, so pictures of different sizes can still be compared.
 */
#include "Picture.h"

#include <algorithm>
#include <fstream>

Picture readPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    in >> magic >> width >> height >> maximum;
    in.get();  // the one whitespace byte before the samples
    // A header that fails to parse leaves the stream failed, and P6 allows a maximum of at most
    // 65535, so any other header gives an empty Picture.
    if (!in || magic != "P6" || width <= 0 || height <= 0 || maximum <= 0 || maximum > 65535) return {};
    // Samples take two bytes once the maximum passes 255: a maximum of 255 gives 1 byte, and a
    // maximum of 65535 gives 2.
    const int bytesPerSample = maximum > 255 ? 2 : 1;
    // The size is width x height x 3 channels x bytes per sample. For example, a 640 x 480 picture
    // with 16-bit samples needs 1,843,200 bytes.
    std::vector<unsigned char> samples(static_cast<size_t>(width) * height * 3 * bytesPerSample);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size()));
    // A short file leaves the stream failed, so a truncated image yields an empty Picture rather
    // than one with zeroed pixels.
    if (!in) return {};
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        Uint32 rgb = 0;
        for (int channel = 0; channel < 3; ++channel) {
            // The high byte of a 16-bit sample is its 8-bit value.
            const unsigned char value = samples[(i * 3 + channel) * bytesPerSample];
            // Red is shifted in first, so after three channels red sits in bits 16-23, green in
            // bits 8-15 and blue in bits 0-7.
            rgb = (rgb << 8) | value;
        }
        picture.pixels[i] = rgb;
    }
    return picture;
}

Picture readBmp(const std::string& path) {
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (!loaded) return {};
    // The target format is 32-bit with red, green and blue in the low three bytes, so each
    // converted pixel already reads as 0xRRGGBB apart from its top byte.
    SDL_PixelFormat format = {};
    format.BitsPerPixel = 32;
    format.BytesPerPixel = 4;
    format.Rmask = 0xFF0000;
    format.Gmask = 0x00FF00;
    format.Bmask = 0x0000FF;
    format.Rshift = 16;
    format.Gshift = 8;
    format.alpha = 255;
    SDL_Surface* converted = SDL_ConvertSurface(loaded, &format, SDL_SWSURFACE);
    // The loaded surface is freed before the null check, so a failed conversion does not keep it.
    SDL_FreeSurface(loaded);
    if (!converted) return {};
    Picture picture;
    picture.width = converted->w;
    picture.height = converted->h;
    picture.pixels.resize(static_cast<size_t>(converted->w) * converted->h);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        // Rows are stepped by pitch rather than by width * 4, because SDL may pad the end of each
        // row.
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(converted->pixels) + y * converted->pitch);
        // The mask drops the top byte, so BMP pixels compare equal to pixels read from a PPM.
        for (int x = 0; x < converted->w; ++x) picture.pixels[static_cast<size_t>(y) * converted->w + x] = row[x] & 0xFFFFFF;
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return picture;
}

double sharedPixelShare(const Picture& a, const Picture& b) {
    // Only the overlap is compared: a 320 x 240 picture against a 640 x 480 one compares 76,800
    // pixels.
    const int width = std::min(a.width, b.width);
    const int height = std::min(a.height, b.height);
    if (width <= 0 || height <= 0) return 0.0;
    long equal = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) equal += a.at(x, y) == b.at(x, y);
    }
    // For example, 60,000 equal pixels out of 76,800 gives 0.78125.
    return static_cast<double>(equal) / (static_cast<double>(width) * height);
}
