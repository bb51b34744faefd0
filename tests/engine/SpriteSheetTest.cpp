// Sheets, frames, colour key, visibility, drawing and the on-screen test.
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "SpriteTestKit.h"
#include "ZRSprite.h"

namespace {

// In every case here the expected inset on each axis is the frame size divided by 10, rounded
// down: 32 gives 3, 33 gives 3, 12 gives 1 and 9 gives 0.
struct CutCase {
    const char* name;
    int sheetWidth, sheetHeight;
    int columns, rows;  // rows 0: the strip constructor with `columns` frames
    int frameWidth, frameHeight, insetX, insetY;
};

class SheetCutting : public SpriteTest, public ::testing::WithParamInterface<CutCase> {};

// Every frame is cut from column i mod C and row i / C, full size, and
// pixels left over at the right or bottom belong to no frame.
TEST_P(SheetCutting, GivesFrameSizesInsetsAndNumbering) {
    const CutCase& c = GetParam();
    std::string path = sheet("sheet.bmp", c.sheetWidth, c.sheetHeight);
    ZRSprite sprite = c.rows == 0 ? ZRSprite(path.c_str(), c.columns)
                                  : ZRSprite(path.c_str(), c.columns, c.rows);
    // The strip constructor makes a single row, so 1 row is used when counting frames.
    const int columns = c.columns, rows = c.rows == 0 ? 1 : c.rows;

    EXPECT_EQ(sprite.getWidth(), c.frameWidth);
    EXPECT_EQ(sprite.getHeight(), c.frameHeight);
    EXPECT_EQ(sprite.getInsetX(), c.insetX);
    EXPECT_EQ(sprite.getInsetY(), c.insetY);
    EXPECT_EQ(sprite.getFrameCount(), Uint32(columns * rows));
    EXPECT_EQ(sprite.getFirstFrame(), 0u);
    EXPECT_EQ(sprite.getLastFrame(), Uint32(columns * rows - 1));
    EXPECT_EQ(sprite.getFrame(), 0u);
    // The sheet is painted with coordinateColour, so a frame's corner pixels name their sheet
    // coordinates. For example, frame 4 of GridThreeByTwo is column 1, row 1: its top-left comes
    // from (32, 32) and its bottom-right from (63, 63).
    for (int i = 0; i < columns * rows; ++i) {
        sprite.setFrame(i);
        SDL_Surface* frame = sprite.getFrameSurface();
        ASSERT_EQ(frame->w, c.frameWidth);
        ASSERT_EQ(frame->h, c.frameHeight);
        const int left = (i % columns) * c.frameWidth, top = (i / columns) * c.frameHeight;
        const Uint32 first = rgbAt(frame, 0, 0);
        const Uint32 last = rgbAt(frame, c.frameWidth - 1, c.frameHeight - 1);
        EXPECT_EQ(sheetXOf(first), left) << "frame " << i;
        EXPECT_EQ(sheetYOf(first), top) << "frame " << i;
        EXPECT_EQ(sheetXOf(last), left + c.frameWidth - 1) << "frame " << i;
        EXPECT_EQ(sheetYOf(last), top + c.frameHeight - 1) << "frame " << i;
    }
}

// LeftoverColumn: 100 / 3 = 33 wide, so sheet column 99 is in no frame. GridLeftoverRow: 25 / 2 =
// 12 high, so row 24 is left over.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetCutting,
    ::testing::Values(CutCase{"StripOfEight", 256, 32, 8, 0, 32, 32, 3, 3},
                      CutCase{"LeftoverColumn", 100, 10, 3, 0, 33, 10, 3, 1},
                      CutCase{"NarrowFrame", 9, 20, 1, 0, 9, 20, 0, 2},
                      CutCase{"GridThreeByTwo", 96, 64, 3, 2, 32, 32, 3, 3},
                      CutCase{"GridLeftoverRow", 20, 25, 2, 2, 10, 12, 1, 1}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.name; });

class SpriteSheet : public SpriteTest {};

// A 4-frame strip starts visible with all three timers at 0 and no looping. Its saved-animation
// stack holds only entry 0, covering frames 0 to 3.
TEST_F(SpriteSheet, NewSpriteIsVisibleStoppedAndHoldsOneStackEntry) {
    ZRSprite sprite(sheet("s.bmp", 40, 10).c_str(), 4);
    EXPECT_TRUE(sprite.isVisible());
    EXPECT_EQ(sprite.getAnimationInterval(), 0u);
    EXPECT_EQ(sprite.getMoveInterval(), 0u);
    EXPECT_EQ(sprite.getAccelerationInterval(), 0u);
    EXPECT_FALSE(sprite.isLoopingForever());
    EXPECT_FALSE(sprite.isPlayingOnce());
    ASSERT_EQ(sprite.getAnimationTop(), 0);
    const AnimationState& entry = sprite.getSavedAnimation(0);
    EXPECT_EQ(entry.frame, 0u);
    EXPECT_EQ(entry.firstFrame, 0u);
    EXPECT_EQ(entry.lastFrame, 3u);
    EXPECT_FALSE(entry.loopForever);
    EXPECT_EQ(entry.loopsLeft, 0);
    EXPECT_EQ(entry.animationInterval, 0u);
}

// Two sprites built from one path must not share sheet or frame surfaces.
TEST_F(SpriteSheet, EachSpriteLoadsItsOwnCopyOfTheSheet) {
    std::string path = sheet("s.bmp", 20, 10);
    ZRSprite one(path.c_str(), 2), two(path.c_str(), 2);
    EXPECT_NE(one.getSheet(), two.getSheet());
    EXPECT_NE(one.getFrameSurface(), two.getFrameSurface());
}

struct BrokenSheetCase {
    const char* name;
    bool writeSheet;   // false: the file does not exist
    bool notABitmap;   // the file holds text
    int columns, rows;
};

class BrokenSheet : public SpriteTest, public ::testing::WithParamInterface<BrokenSheetCase> {};

// The game ships every sheet it names; when one is missing or unusable the
// constructor must say which file, not hand out a sprite with no surface.
TEST_P(BrokenSheet, ConstructorThrowsNamingTheFile) {
    // The path holds text, a valid 4 x 4 sheet or nothing. In every case the grid constructor must
    // throw runtime_error: for zero columns, negative rows, or 5 columns on a 4-pixel-wide sheet.
    const BrokenSheetCase& c = GetParam();
    std::string path = folder.file("sheet.bmp");
    if (c.notABitmap) {
        std::ofstream(path) << "this is not a picture\n";
    } else if (c.writeSheet) {
        sheet("sheet.bmp", 4, 4);
    }
    try {
        ZRSprite sprite(path.c_str(), c.columns, c.rows);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        // rfind with start 0 can only match at index 0, so this is a prefix check for "path: ".
        EXPECT_EQ(message.rfind(path + ": ", 0), 0u) << message;
        // Requires at least one character of reason after the "path: " prefix.
        EXPECT_GT(message.size(), path.size() + 2) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, BrokenSheet,
    ::testing::Values(BrokenSheetCase{"MissingFile", false, false, 1, 1},
                      BrokenSheetCase{"NotABitmap", false, true, 1, 1},
                      BrokenSheetCase{"NoColumns", true, false, 0, 1},
                      BrokenSheetCase{"NegativeRows", true, false, 1, -2},
                      BrokenSheetCase{"MoreColumnsThanPixels", true, false, 5, 1}),
    [](const ::testing::TestParamInfo<BrokenSheetCase>& info) { return info.param.name; });

TEST_F(SpriteSheet, VisibilityOperations) {
    ZRSprite sprite(sheet("s.bmp", 10, 10).c_str(), 1);
    // toggleVisible returns the new state, so the first toggle of a new, visible sprite answers
    // false.
    EXPECT_FALSE(sprite.toggleVisible());
    EXPECT_FALSE(sprite.isVisible());
    EXPECT_TRUE(sprite.toggleVisible());
    sprite.hide();
    EXPECT_FALSE(sprite.isVisible());
    sprite.show();
    EXPECT_TRUE(sprite.isVisible());
    sprite.setVisible(false);
    EXPECT_FALSE(sprite.isVisible());
}

// Columns 0 to 4 are magenta and the rest green, so each 10-wide frame of a 20-wide sheet holds
// both colours.
Uint32 magentaLeftGreenRight(int x, int) { return x < 5 ? kMagenta : kGreen; }

// After keying magenta and then green, only green is keyed. The sheet and both frames carry the
// green key and the key flag, and the frames an RLE flag. Drawing frame 0 at 0, 0 leaves magenta
// at x 0.
TEST_F(SpriteSheet, SecondColorKeyReplacesTheFirstOnSheetAndFrames) {
    ZRSprite sprite(sheet("s.bmp", 20, 10, magentaLeftGreenRight).c_str(), 2);
    sprite.setColorKey(255, 0, 255);
    sprite.setColorKey(0, 0xC0, 0);
    const Uint32 green = SDL_MapRGB(screen()->format, 0, 0xC0, 0);
    EXPECT_EQ(sprite.getColorKey(), green);
    EXPECT_EQ(sprite.getSheet()->format->colorkey, green);
    EXPECT_TRUE(sprite.getSheet()->flags & SDL_SRCCOLORKEY);
    for (Uint32 i = 0; i < 2; ++i) {
        sprite.setFrame(i);
        SDL_Surface* frame = sprite.getFrameSurface();
        EXPECT_EQ(frame->format->colorkey, green) << "frame " << i;
        EXPECT_TRUE(frame->flags & SDL_SRCCOLORKEY) << "frame " << i;
        EXPECT_TRUE(frame->flags & (SDL_RLEACCEL | SDL_RLEACCELOK)) << "frame " << i;
    }
    sprite.setFrame(0);
    sprite.draw();
    EXPECT_EQ(rgbAt(screen(), 0, 0), kMagenta);
    EXPECT_EQ(rgbAt(screen(), 5, 0), kBlack);  // green is see-through now
}

// Each channel keeps its low 8 bits: 0x1FF gives 0xFF, 0x100 gives 0 and 0x2FF gives 0xFF.
TEST_F(SpriteSheet, ColorKeyKeepsOnlyTheLowEightBits) {
    ZRSprite sprite(sheet("s.bmp", 10, 10).c_str(), 1);
    sprite.setColorKey(0x1FF, 0x100, 0x2FF);
    EXPECT_EQ(sprite.getColorKey(), SDL_MapRGB(screen()->format, 0xFF, 0, 0xFF));
}

// Before any key is set no pixel may count as transparent, black included.
TEST_F(SpriteSheet, ColorKeyBeforeTheFirstSetMatchesNoPixel) {
    // The expected key is the complement of all four channel masks together. The black pixel of
    // the all-black sheet must still differ from it.
    ZRSprite sprite(sheet("s.bmp", 10, 10, [](int, int) { return kBlack; }).c_str(), 1);
    const SDL_PixelFormat* format = screen()->format;
    EXPECT_EQ(sprite.getColorKey(), ~(format->Rmask | format->Gmask | format->Bmask | format->Amask));
    EXPECT_NE(sprite.getPixel(0, 0), sprite.getColorKey());
}

// A 16-wide sheet cut into two 8-wide frames gets one colour per frame, so the colour that lands
// shows which frame was drawn.
Uint32 frameBands(int x, int) { return x < 8 ? 0x102030 : 0x405060; }

struct DrawCase {
    const char* name;
    float x, y;
    int dx, dy;
    int expectX, expectY;  // where the frame's top-left pixel lands; -1: nothing drawn
};

class Drawing : public SpriteTest, public ::testing::WithParamInterface<DrawCase> {};

// Frame 1 is 8 x 4. The checks cover its top-left and bottom-right pixels and black just left
// (unless at x 0) and just right. Nothing-drawn cases scan the whole 320 x 240 screen.
TEST_P(Drawing, PutsTheCurrentFrameAtTheDrawPosition) {
    const DrawCase& c = GetParam();
    ZRSprite sprite(sheet("s.bmp", 16, 4, frameBands).c_str(), 2);
    sprite.setFrame(1);
    placeAt(sprite, c.x, c.y);
    clearScreen();
    sprite.applyDrawOffset(c.dx, c.dy);
    sprite.draw();
    if (c.expectX < 0) {
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) ASSERT_EQ(rgbAt(screen(), x, y), kBlack) << x << "," << y;
        return;
    }
    EXPECT_EQ(rgbAt(screen(), c.expectX, c.expectY), 0x405060u);
    EXPECT_EQ(rgbAt(screen(), c.expectX + 7, c.expectY + 3), 0x405060u);
    if (c.expectX > 0) {
        EXPECT_EQ(rgbAt(screen(), c.expectX - 1, c.expectY), kBlack);
    }
    EXPECT_EQ(rgbAt(screen(), c.expectX + 8, c.expectY), kBlack);
}

// Truncated lands at 30, 40; WithOffset at 30 - 10 = 20 and 40 + 5 = 45. -0.5 truncates to 0. At
// -20 or -100 the whole frame is still expected at the edge.
INSTANTIATE_TEST_SUITE_P(
    Positions, Drawing,
    ::testing::Values(DrawCase{"Whole", 30, 40, 0, 0, 30, 40},
                      DrawCase{"Truncated", 30.9f, 40.7f, 0, 0, 30, 40},
                      DrawCase{"WithOffset", 30, 40, 10, -5, 20, 45},
                      DrawCase{"HalfLeftOfScreen", -0.5f, 10, 0, 0, 0, 10},
                      DrawCase{"FarLeftClampsToEdge", -20, 10, 0, 0, 0, 10},
                      DrawCase{"AboveClampsToEdge", 10, -100, 0, 0, 10, 0},
                      // 65546 would wrap to 10 in SDL's 16-bit rectangle.
                      DrawCase{"FarRightStaysOff", 65546, 10, 0, 0, -1, -1},
                      DrawCase{"FarBelowStaysOff", 10, 65540, 0, 0, -1, -1}),
    [](const ::testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

// A hidden sprite leaves the cleared screen black where frame 0 would land.
TEST_F(SpriteSheet, HiddenSpriteDrawsNothing) {
    ZRSprite sprite(sheet("s.bmp", 16, 4, frameBands).c_str(), 2);
    sprite.hide();
    clearScreen();
    sprite.draw();
    EXPECT_EQ(rgbAt(screen(), 0, 0), kBlack);
}

struct OnScreenCase {
    const char* name;
    float x, y;
    int dx, dy;
    bool visible;
    bool onScreen;
};

class OnScreen : public SpriteTest, public ::testing::WithParamInterface<OnScreenCase> {};

// Only the top-left corner of the draw position counts, in float.
TEST_P(OnScreen, TestsTheCornerAfterApplyingTheOffset) {
    const OnScreenCase& c = GetParam();
    ZRSprite sprite(sheet("s.bmp", 16, 16).c_str(), 1);
    placeAt(sprite, c.x, c.y);
    sprite.setVisible(c.visible);
    EXPECT_EQ(sprite.isOnScreen(c.dx, c.dy), c.onScreen);
    if (!std::isnan(c.x)) {
        EXPECT_EQ(sprite.getDrawX(), c.x - float(c.dx));
    }
    EXPECT_EQ(sprite.getDrawY(), c.y - float(c.dy));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, OnScreen,
    ::testing::Values(OnScreenCase{"Origin", 0, 0, 0, 0, true, true},
                      OnScreenCase{"LastHalfPixel", 319.5f, 239.5f, 0, 0, true, true},
                      OnScreenCase{"RightEdge", 320, 0, 0, 0, true, false},
                      OnScreenCase{"BottomEdge", 0, 240, 0, 0, true, false},
                      OnScreenCase{"HalfPixelLeft", -0.5f, 10, 0, 0, true, false},
                      OnScreenCase{"HalfPixelAbove", 10, -0.5f, 0, 0, true, false},
                      OnScreenCase{"HangingOverTheCorner", 310, 230, 0, 0, true, true},
                      OnScreenCase{"OffsetPushesOff", 10, 10, 11, 0, true, false},
                      OnScreenCase{"OffsetPullsOn", 330, 10, 20, 0, true, true},
                      OnScreenCase{"HiddenStillUpdatesDrawPosition", 10, 10, 3, 4, false, false},
                      OnScreenCase{"NotANumber", NAN, 10, 0, 0, true, false}),
    [](const ::testing::TestParamInfo<OnScreenCase>& info) { return info.param.name; });

}  // namespace
