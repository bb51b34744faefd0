// The bitmap font: width file rules, glyph cells and the time text.
#include "BitmapFont.h"

#include "HeadlessVideo.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every glyph cell is one solid colour that tells its character code.
Uint32 cellColour(int code) { return (Uint32(code) << 16) | 0x8000 | Uint32(255 - code); }
// Maps a pixel to the colour of its 16×16 cell, with 16 cells per row, so the cell code is row ×
// 16 + column. For example, pixel (20, 70) is in column 1 and row 4, which is code 65 ('A').
Uint32 solidCells(int x, int y) { return cellColour((y / 16) * 16 + x / 16); }

// SetUp enters the temporary folder, so the font files written there are the ones loadFont finds
// in the working directory. Members are destroyed in reverse order, so the folder is left before
// the video goes away.
class BitmapFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.enter();
        // A 256×256 sheet holds 16×16 cells, one for each character code from 0 to 255.
        writeBmp("vera.bmp", 256, 256, solidCells);
    }
    // A black screen lets a check tell drawn pixels from untouched ones.
    void clearScreen() { SDL_FillRect(video.screen(), nullptr, 0); }

    HeadlessVideo video;
    TempDir dir;
};

// Hundredths are cut off, not rounded: 999 ms gives "00.99". Elapsed time is taken modulo 2^32.
// From 0xFFFFFFFF to 0 is 1 ms, giving "00.00", and from 0xFFFFFFFB to 5 is 10 ms, giving "00.01".
// Seconds are not limited to two digits, so 123456 ms gives "123.45".
TEST(ElapsedTimeText, FormatsSecondsAndTruncatedHundredths) {
    struct Case {
        Uint32 start, now;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "00.00"},          {0, 999, "00.99"},       {0, 5070, "05.07"},
        {0, 59999, "59.99"},      {0, 60000, "60.00"},     {0, 123456, "123.45"},
        {1000, 1009, "00.00"},    {0xFFFFFFFFu, 0, "00.00"}, {0xFFFFFFFBu, 5, "00.01"},
        {0, 0xFFFFFFFFu, "4294967.29"},
    };
    for (const Case& c : cases) {
        // The longest expected text, "4294967.29", has ten characters and needs an eleventh byte
        // for the terminator, so 16 bytes is enough.
        char text[16];
        formatElapsedTime(c.start, c.now, text);
        EXPECT_STREQ(text, c.text) << c.start << " to " << c.now;
    }
}

// writeBytes fills byte i with i % 256, so a width table that was read shows widths[i] == i. Every
// other outcome means the fallback width of 16.
TEST_F(BitmapFontTest, WidthFileIsUsedOnlyWhenItHoldsAllWidths) {
    struct Case {
        const char* name;
        int size;  // -1: no file
        Uint8 width0, width255;
    };
    const Case cases[] = {
        {"exactly 256 bytes", 256, 0, 255},
        {"255 bytes falls back", 255, 16, 16},
        {"300 bytes: first 256 used", 300, 0, 255},
        {"missing file falls back", -1, 16, 16},
    };
    for (const Case& c : cases) {
        // Clears the previous case's file; on a missing file this just fails and is ignored.
        std::remove("vera.dat");
        if (c.size >= 0) dir.writeBytes("vera.dat", c.size);
        auto font = loadFont();
        EXPECT_EQ(font->widths[0], c.width0) << c.name;
        EXPECT_EQ(font->widths[255], c.width255) << c.name;
        // A middle entry reads 100 when the file pattern was used and 16 when the fallback was.
        EXPECT_EQ(font->widths[100], c.width0 == 16 ? 16 : 100) << c.name;
    }
}

// With every width at 10 and cells 16 wide, "AB" at x 100 draws A over 100–115 and B over 110–125.
// The returned pen end is 100 + 2 × 10 = 120. B is drawn after A, so x 115 shows B.
TEST_F(BitmapFontTest, DrawsCellsAtThePenAndReturnsItsEnd) {
    dir.writeBytes("vera.dat", 256, 10);
    auto font = loadFont();
    clearScreen();
    // An empty string leaves the pen where it started.
    EXPECT_EQ(drawText(*font, "", 33, 44), 33) << "an empty string draws nothing";
    EXPECT_EQ(rgbAt(video.screen(), 33, 44), 0u);

    EXPECT_EQ(drawText(*font, "AB", 100, 50), 120);
    EXPECT_EQ(rgbAt(video.screen(), 105, 55), cellColour('A'));
    EXPECT_EQ(rgbAt(video.screen(), 115, 55), cellColour('B')) << "B starts inside A's cell";
    EXPECT_EQ(rgbAt(video.screen(), 125, 55), cellColour('B'));
}

// Codes 200 and 255 sit in rows 12 and 15. No width file exists here, so each advance is 16 and
// the pen ends at 32. The checks hold only if drawText uses the byte value, not a negative signed
// char.
TEST_F(BitmapFontTest, HighCharacterCodesUseTheLowerRows) {
    auto font = loadFont();
    clearScreen();
    const char text[] = {static_cast<char>(200), static_cast<char>(255), 0};
    EXPECT_EQ(drawText(*font, text, 0, 0), 32);
    EXPECT_EQ(rgbAt(video.screen(), 4, 4), cellColour(200));
    EXPECT_EQ(rgbAt(video.screen(), 20, 4), cellColour(255));
}

TEST_F(BitmapFontTest, BlackIsTransparent) {
    // The left half of each cell is black, so the background colour 1,2,3 stays visible at x 2,
    // while x 12 takes the colour of A.
    writeBmp("vera.bmp", 256, 256, [](int x, int y) -> Uint32 { return x % 16 < 8 ? 0 : solidCells(x, y); });
    auto font = loadFont();
    SDL_FillRect(video.screen(), nullptr, SDL_MapRGB(video.screen()->format, 1, 2, 3));
    drawText(*font, "A", 0, 0);
    EXPECT_EQ(rgbAt(video.screen(), 2, 2), 0x010203u);
    EXPECT_EQ(rgbAt(video.screen(), 12, 2), cellColour('A'));
}

// With the fallback width of 16, glyph i starts at x = i × 16. The sample is taken at the cell
// centre: x + 8, y 100 + 8.
TEST_F(BitmapFontTest, ElapsedTimeIsDrawnLikeText) {
    auto font = loadFont();
    clearScreen();
    drawElapsedTime(0, 5070, *font, 0, 100);
    const std::string expected = "05.07";
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rgbAt(video.screen(), int(i) * 16 + 8, 108), cellColour(expected[i])) << i;
}

// The thrown message must contain the name of the missing file.
TEST_F(BitmapFontTest, MissingGlyphSheetNamesTheFile) {
    std::remove("vera.bmp");
    try {
        loadFont();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("vera.bmp"), std::string::npos) << error.what();
    }
}

}  // namespace
