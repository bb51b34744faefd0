// The frame in which the city falls: it is the last one, and the final
// time shows the same digits as the running time above it.
#include "PlayFixture.h"
#include "TempDir.h"

#include "Clock.h"

#include <string>

namespace {

// Each glyph cell is one solid colour whose red channel is its code, so
// the text on the screen can be read back.
Uint32 codeCells(int x, int y) { return (Uint32((y / 16) * 16 + x / 16) << 16) | 0x4080; }

constexpr int kDecodeAdvance = 8;

// A clock that moves on at every reading: a second reading of the time in
// one frame would show different digits.
Uint32 ticking = 0;
Uint32 readTicking() { return ticking += 10; }

class GameOverTest : public PlayFixture {
protected:
    void useDecodableFont() {
        writeBmp(dir.file("codes.bmp").c_str(), 256, 256, codeCells);
        objects->font->glyphs = loadDisplayFormatBmp(dir.file("codes.bmp").c_str());
        SDL_SetColorKey(objects->font->glyphs.get(), SDL_SRCCOLORKEY, SDL_MapRGB(video.screen()->format, 0, 0, 0));
        for (Uint8& width : objects->font->widths) width = kDecodeAdvance;
    }
    std::string readText(int x, int y, size_t length) {
        std::string text;
        for (size_t i = 0; i < length; ++i) text += char(rgbAt(video.screen(), x + int(i) * kDecodeAdvance + 2, y + 8) >> 16);
        return text;
    }
    TempDir dir;
};

TEST_F(GameOverTest, LastBuildingEndsPlayShowingTheSameTimeTwice) {
    useDecodableFont();
    for (int b = 1; b < rules::kBuildingCount; ++b) building(b).setFrameRange(1, 7);
    loop->state().buildingsLeft = 1;
    placeRock(building(0).getX(), 210);
    seedWithoutSpawn();
    ticking = clock.now() + 12345;
    setTicksSource(readTicking);

    EXPECT_TRUE(loop->runFrame()) << "no further frame follows";
    EXPECT_TRUE(loop->cityFell());
    const int timeX = rules::kTimeTextX + 6 * kDecodeAdvance;
    const int finalX = rules::kTimeTextX + 11 * kDecodeAdvance;
    EXPECT_EQ(readText(rules::kTimeTextX, rules::kTimeTextY, 6), "Time: ");
    EXPECT_EQ(readText(rules::kTimeTextX, rules::kFinalTimeTextY, 11), "Your time: ");
    std::string running = readText(timeX, rules::kTimeTextY, 5);
    EXPECT_EQ(readText(finalX, rules::kFinalTimeTextY, 5), running);
    EXPECT_EQ(running.substr(0, 3), "12.");
}

TEST_F(GameOverTest, QuitFrameStillFiresAndEndsWithoutGameOver) {
    clock.advance(701);
    loop->state().controls.fireLeft = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    seedWithoutSpawn();
    EXPECT_TRUE(loop->runFrame());
    EXPECT_TRUE(objects->plasmaPool->at(0)->inUse) << "the held gun fired in the last frame";
    EXPECT_FALSE(loop->cityFell());
}

}  // namespace
