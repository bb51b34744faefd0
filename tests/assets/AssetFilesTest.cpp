// Checks the committed picture, sound and font files, read the way the game
// reads them (SDL's BMP and WAV loaders), for faults that would show in
// play: sheets that do not cut into equal frames, blank frames, colour keys
// that leak through or swallow pixels on a 16-bit screen, pictures that do
// not fit their place on the screen, sounds that clip, click or are in the
// wrong format, and font widths that do not match the glyphs.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string assetPath(const std::string& name) { return std::string(TARVOLUNE_ASSET_DIR) + "/" + name; }

struct Colour {
    int r;
    int g;
    int b;
    bool operator==(const Colour& other) const { return r == other.r && g == other.g && b == other.b; }
};

// A BMP loaded by SDL, freed when the test is done with it.
class Picture {
public:
    explicit Picture(const std::string& name) : surface_(SDL_LoadBMP(assetPath(name).c_str())) {}
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Colour at(int x, int y) const {
        const Uint8* pixel = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch +
                             x * surface_->format->BytesPerPixel;
        Uint32 value = 0;
        for (int i = 0; i < surface_->format->BytesPerPixel; ++i) value |= static_cast<Uint32>(pixel[i]) << (8 * i);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(value, surface_->format, &r, &g, &b);
        return {r, g, b};
    }

private:
    SDL_Surface* surface_;
};

enum class Key { white, black };

Colour keyColour(Key key) { return key == Key::white ? Colour{255, 255, 255} : Colour{0, 0, 0}; }

// Whether a colour lands on the key's pixel value once the game has
// converted the sheet to a 16-bit (RGB565) screen, where it would vanish.
bool showsAsKeyAt16Bits(Colour colour, Key key) {
    if (key == Key::white) return colour.r >= 248 && colour.g >= 252 && colour.b >= 248;
    return colour.r < 8 && colour.g < 4 && colour.b < 8;
}

struct Sheet {
    const char* file;
    int frames;
    Key key;
    int firstPlayedFrame; // frames before it are never shown
};

const Sheet sheets[] = {
    {"building.bmp", 8, Key::white, 0}, {"leftgun.bmp", 8, Key::white, 0},    {"rightgun.bmp", 8, Key::white, 0},
    {"rocks.bmp", 8, Key::white, 0},    {"blueplasma.bmp", 4, Key::black, 0}, {"explode.bmp", 13, Key::black, 1},
    {"person.bmp", 4, Key::white, 0},   {"gameover.bmp", 1, Key::black, 0},   {"vera.bmp", 1, Key::black, 0},
};

TEST(AssetFiles, SheetsCutIntoEqualFramesThatAllShowSomething) {
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.file);
        const Picture picture(sheet.file);
        ASSERT_TRUE(picture.loaded()) << SDL_GetError();
        ASSERT_EQ(picture.width() % sheet.frames, 0) << "columns left over after cutting the frames";
        const int frameWidth = picture.width() / sheet.frames;
        const Colour key = keyColour(sheet.key);
        for (int frame = sheet.firstPlayedFrame; frame < sheet.frames; ++frame) {
            bool drawn = false;
            for (int y = 0; y < picture.height() && !drawn; ++y)
                for (int x = frame * frameWidth; x < (frame + 1) * frameWidth && !drawn; ++x)
                    drawn = !(picture.at(x, y) == key);
            EXPECT_TRUE(drawn) << "frame " << frame << " is blank";
        }
    }
}

TEST(AssetFiles, OpaquePixelsStayOpaqueOnA16BitScreen) {
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(sheet.file);
        const Picture picture(sheet.file);
        ASSERT_TRUE(picture.loaded()) << SDL_GetError();
        const Colour key = keyColour(sheet.key);
        int leaks = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const Colour colour = picture.at(x, y);
                if (!(colour == key) && showsAsKeyAt16Bits(colour, sheet.key)) {
                    if (leaks == 0) ADD_FAILURE() << "first pixel that turns transparent at (" << x << ", " << y << ")";
                    ++leaks;
                }
            }
        EXPECT_EQ(leaks, 0);
    }
}

TEST(AssetFiles, PicturesFitTheirPlacesOnTheScreen) {
    struct Place {
        const char* file;
        int frames;
        int x;
        int y;
        int right;  // the frame must end at or before this column
        int bottom; // and at or before this row
    };
    const Place places[] = {
        {"opening2.bmp", 1, 0, 0, 320, 240},
        {"city.bmp", 1, 0, 0, 320, 240},
        {"leftgun.bmp", 8, 0, 208, 320, 240},
        {"rightgun.bmp", 8, 288, 208, 320, 240},
        // Above the line where "Your time: " is written at y = 120.
        {"gameover.bmp", 1, 10, 30, 320, 120},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.file);
        const Picture picture(place.file);
        ASSERT_TRUE(picture.loaded()) << SDL_GetError();
        EXPECT_LE(place.x + picture.width() / place.frames, place.right);
        EXPECT_LE(place.y + picture.height(), place.bottom);
    }
    const Picture screens[] = {Picture("opening2.bmp"), Picture("city.bmp")};
    for (const Picture& screen : screens) {
        EXPECT_EQ(screen.width(), 320);
        EXPECT_EQ(screen.height(), 240);
    }
}

TEST(AssetFiles, BuildingsTouchTheirNeighboursAndReachTheGround) {
    const Picture buildings("building.bmp");
    ASSERT_TRUE(buildings.loaded()) << SDL_GetError();
    // Buildings stand 20 pixels apart from y = 200 on the 240-pixel screen.
    EXPECT_EQ(buildings.width() / 8, 20);
    EXPECT_GE(200 + buildings.height(), 240);
    for (int x = 0; x < 20; ++x)
        EXPECT_FALSE(buildings.at(x, 39) == keyColour(Key::white)) << "gap under the standing building at x = " << x;
}

std::vector<unsigned char> readWidths() {
    std::ifstream file(assetPath("vera.dat"), std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(AssetFiles, FontWidthsMatchTheGlyphs) {
    const std::vector<unsigned char> widths = readWidths();
    ASSERT_EQ(widths.size(), 256u) << "the game falls back to width 16 for every character";
    const Picture glyphs("vera.bmp");
    ASSERT_TRUE(glyphs.loaded()) << SDL_GetError();
    ASSERT_EQ(glyphs.width(), 256);
    ASSERT_EQ(glyphs.height(), 256);
    EXPECT_GE(widths[' '], 3) << "a space must leave a visible gap";
    for (int code = 0; code < 256; ++code) EXPECT_GT(widths[code], 0) << "code " << code << " would stack on its neighbour";

    for (int code = '!'; code <= '~'; ++code) {
        SCOPED_TRACE(std::string("character ") + static_cast<char>(code));
        int rightmost = -1;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (!(glyphs.at((code & 15) * 16 + x, (code & 0xF0) + y) == keyColour(Key::black)))
                    rightmost = x > rightmost ? x : rightmost;
        ASSERT_GE(rightmost, 0) << "no glyph drawn";
        // The next character is drawn from x = width on; ink there would be
        // painted over by it.
        EXPECT_LT(rightmost, widths[code]);
    }
}

// A WAV loaded by SDL, freed when the test is done with it.
class Sound {
public:
    explicit Sound(const std::string& name) {
        if (!SDL_LoadWAV(assetPath(name).c_str(), &audioFormat_, &buffer_, &length_)) buffer_ = nullptr;
    }
    ~Sound() {
        if (buffer_) SDL_FreeWAV(buffer_);
    }
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    bool loaded() const { return buffer_ != nullptr; }
    const SDL_AudioSpec& audioFormat() const { return audioFormat_; }
    std::vector<int> samples() const {
        std::vector<int> values;
        for (Uint32 i = 0; i + 1 < length_; i += 2)
            values.push_back(static_cast<std::int16_t>(buffer_[i] | (buffer_[i + 1] << 8)));
        return values;
    }

private:
    SDL_AudioSpec audioFormat_{};
    Uint8* buffer_ = nullptr;
    Uint32 length_ = 0;
};

TEST(AssetFiles, SoundsAreCleanStereo16BitAt22050Hz) {
    for (const char* name : {"zing.wav", "explodebldg.wav", "exploderock.wav"}) {
        SCOPED_TRACE(name);
        const Sound sound(name);
        ASSERT_TRUE(sound.loaded()) << SDL_GetError();
        // The mixer is opened in this format, so nothing is converted.
        EXPECT_EQ(sound.audioFormat().freq, 22050);
        EXPECT_EQ(sound.audioFormat().format, AUDIO_S16LSB);
        EXPECT_EQ(sound.audioFormat().channels, 2);

        const std::vector<int> samples = sound.samples();
        ASSERT_GE(samples.size(), 4u);
        int peak = 0;
        for (int sample : samples) peak = std::abs(sample) > peak ? std::abs(sample) : peak;
        EXPECT_LT(peak, 32767 * 95 / 100) << "too close to clipping";
        EXPECT_GT(peak, 32767 / 4) << "too quiet to hear over the others";
        // A sound that starts or stops away from zero clicks.
        const int quiet = 32767 / 100;
        for (std::size_t i : {std::size_t{0}, std::size_t{1}, samples.size() - 2, samples.size() - 1})
            EXPECT_LT(std::abs(samples[i]), quiet) << "sample " << i;
    }
}

} // namespace
