// The four collision tests: meeting and separated edges, insets, negative
// coordinates, truncation and transparent pixels.
#include <memory>
#include <string>
#include <utility>

#include "SpriteTestKit.h"
#include "ZRSprite.h"

namespace {

// Each kind fixes the sheet's size and paint in make. Solid16, Solid20 and Solid9 are solid green
// squares with sides 16, 20 and 9. HalfKeyed16 is green in columns 0-7 and magenta in columns
// 8-15. Magenta16 is solid magenta.
enum class Sheet { Solid16, Solid20, Solid9, HalfKeyed16, Magenta16 };

Uint32 solidGreen(int, int) { return kGreen; }
Uint32 solidMagenta(int, int) { return kMagenta; }
Uint32 greenLeftMagentaRight(int x, int) { return x < 8 ? kGreen : kMagenta; }

struct Placed {
    Sheet sheet;
    Uint32 key;  // 0xRRGGBB made transparent
    // The position is handed to placeAt. Fractional and negative values test how coordinates are
    // truncated and clamped.
    float x, y;
};

struct CollisionCase {
    const char* name;
    Placed a, b;
    // These are the expected answers of collidesWithBox, collidesWithInsetBox, collidesWithPixels
    // and collidesWithPixels32, in that order.
    bool box, inset, pixels, pixels32;
};

class Collisions : public SpriteTest {
protected:
    std::unique_ptr<ZRSprite> make(const Placed& placed) {
        int size = 16;
        Uint32 (*paint)(int, int) = solidGreen;
        switch (placed.sheet) {
            case Sheet::Solid16: break;
            case Sheet::Solid20: size = 20; break;
            case Sheet::Solid9: size = 9; break;
            case Sheet::HalfKeyed16: paint = greenLeftMagentaRight; break;
            case Sheet::Magenta16: paint = solidMagenta; break;
        }
        // The counter gives every sheet a new file name, so the two sprites of one case get
        // separate files.
        const std::string name = "sheet" + std::to_string(sheetsWritten++) + ".bmp";
        auto sprite = std::make_unique<ZRSprite>(sheet(name, size, size, paint).c_str(), 1);
        // The key is unpacked from 0xRRGGBB into three channels, so 0x123456 becomes 0x12, 0x34
        // and 0x56.
        sprite->setColorKey(placed.key >> 16, (placed.key >> 8) & 0xFF, placed.key & 0xFF);
        placeAt(*sprite, placed.x, placed.y);
        return sprite;
    }

private:
    int sheetsWritten = 0;
};

class CollisionTable : public Collisions, public ::testing::WithParamInterface<CollisionCase> {};

TEST_P(CollisionTable, AnswersOfAllFourTests) {
    const CollisionCase& c = GetParam();
    // Each case builds fresh sprites, so no colour key or position carries over from another row.
    auto a = make(c.a), b = make(c.b);
    EXPECT_EQ(a->collidesWithBox(b.get()), c.box);
    EXPECT_EQ(a->collidesWithInsetBox(b.get()), c.inset);
    EXPECT_EQ(a->collidesWithPixels(b.get()), c.pixels);
    EXPECT_EQ(a->collidesWithPixels32(b.get()), c.pixels32);
    // Only a negative coordinate makes the order of the two sprites matter.
    if (c.a.x >= 0 && c.a.y >= 0 && c.b.x >= 0 && c.b.y >= 0) {
        EXPECT_EQ(b->collidesWithBox(a.get()), c.box);
        EXPECT_EQ(b->collidesWithInsetBox(a.get()), c.inset);
        EXPECT_EQ(b->collidesWithPixels(a.get()), c.pixels);
        EXPECT_EQ(b->collidesWithPixels32(a.get()), c.pixels32);
    }
}

// The short names keep each row of the table on one line.
constexpr Sheet S16 = Sheet::Solid16, S20 = Sheet::Solid20, S9 = Sheet::Solid9,
                H16 = Sheet::HalfKeyed16, M16 = Sheet::Magenta16;

// Each row gives a name, sprite A, sprite B and the four expected answers, with A as the receiver
// in the first pass. For example, in EdgesMeet two 16-pixel frames at x 0 and x 16 touch only in
// the box test. Moved to x 17, they touch in none of the four tests.
INSTANTIATE_TEST_SUITE_P(
    Placements, CollisionTable,
    ::testing::Values(
        // Boxes span one pixel more than their frames: meeting edges touch.
        CollisionCase{"EdgesMeet", {S16, kMagenta, 0, 0}, {S16, kMagenta, 16, 0}, true, false, false, false},
        CollisionCase{"OnePixelApart", {S16, kMagenta, 0, 0}, {S16, kMagenta, 17, 0}, false, false, false, false},
        CollisionCase{"EdgesMeetBelow", {S16, kMagenta, 0, 0}, {S16, kMagenta, 0, 16}, true, false, false, false},
        CollisionCase{"InsetEdgesMeet", {S20, kMagenta, 0, 0}, {S20, kMagenta, 16, 0}, true, true, true, true},
        CollisionCase{"InsetEdgesApart", {S20, kMagenta, 0, 0}, {S20, kMagenta, 17, 0}, true, false, true, true},
        CollisionCase{"NarrowFramesHaveNoInset", {S9, kMagenta, 0, 0}, {S9, kMagenta, 9, 0}, true, true, false, false},
        // B's corner keeps its sign, then compares as a huge unsigned number.
        CollisionCase{"BOnePixelLeft", {S16, kMagenta, 0, 0}, {S16, kMagenta, -1, 0}, false, true, false, false},
        CollisionCase{"BTwoPixelsLeft", {S16, kMagenta, 0, 0}, {S16, kMagenta, -2, 0}, false, false, false, false},
        CollisionCase{"BOnePixelAbove", {S16, kMagenta, 0, 0}, {S16, kMagenta, 0, -1}, false, true, false, false},
        CollisionCase{"BTwoPixelsAbove", {S16, kMagenta, 0, 0}, {S16, kMagenta, 0, -2}, false, false, false, false},
        CollisionCase{"BHalfPixelLeftCountsAsZero", {S16, kMagenta, 0, 0}, {S16, kMagenta, -0.5f, 0}, true, true, true, true},
        // A's corner is clamped at 0.
        CollisionCase{"AOnePixelLeft", {S16, kMagenta, -1, 0}, {S16, kMagenta, 0, 0}, true, true, true, true},
        CollisionCase{"AAboveTestedAtZero", {S16, kMagenta, 0, -3.2f}, {S16, kMagenta, 0, 14}, true, true, true, true},
        CollisionCase{"TruncatedNotRounded", {S16, kMagenta, 0, 0}, {S16, kMagenta, 15.9f, 0}, true, false, true, true},
        // Transparent pixels do not collide, each judged by its own key.
        CollisionCase{"OverlapOnlyWhereAIsKeyed", {H16, kMagenta, 0, 0}, {S16, kMagenta, 10, 0}, true, true, false, false},
        CollisionCase{"OverlapReachesAOpaque", {H16, kMagenta, 0, 0}, {S16, kMagenta, 6, 0}, true, true, true, true},
        CollisionCase{"OverlapOnlyWhereBIsKeyed", {S16, kMagenta, 10, 0}, {H16, kMagenta, 0, 0}, true, true, false, false},
        CollisionCase{"KeysArePerSprite", {M16, kGreen, 0, 0}, {S16, kMagenta, 8, 0}, true, true, true, true}),
    [](const ::testing::TestParamInfo<CollisionCase>& info) { return info.param.name; });

TEST_F(Collisions, HiddenSpritesNeverCollide) {
    // Both sheets are solid green with magenta keyed, and they overlap by 12 x 12 opaque pixels,
    // so only hiding can make them miss.
    auto a = make({S16, kMagenta, 0, 0}), b = make({S16, kMagenta, 4, 4});
    // Each sprite is hidden in turn and both orders are asked, so hiding either one must stop all
    // four tests.
    for (ZRSprite* hidden : {a.get(), b.get()}) {
        hidden->hide();
        for (auto [first, second] : {std::pair{a.get(), b.get()}, std::pair{b.get(), a.get()}}) {
            EXPECT_FALSE(first->collidesWithBox(second));
            EXPECT_FALSE(first->collidesWithInsetBox(second));
            EXPECT_FALSE(first->collidesWithPixels(second));
            EXPECT_FALSE(first->collidesWithPixels32(second));
        }
        // Showing the sprite again restores the starting state for the next round.
        hidden->show();
    }
    // This last check shows that the misses came from hiding and not from the placement.
    EXPECT_TRUE(a->collidesWithPixels32(b.get()));
}

// Collisions use the position, not where the sprite was last drawn.
TEST_F(Collisions, DrawOffsetPlaysNoPart) {
    auto a = make({S16, kMagenta, 0, 0}), b = make({S16, kMagenta, 100, 0});
    // With this offset B would be drawn at x 0, on top of A, yet its position stays at x 100.
    b->applyDrawOffset(100, 0);
    EXPECT_FALSE(a->collidesWithBox(b.get()));
}

TEST_F(Collisions, GetPixelReadsTheCurrentFrame) {
    ZRSprite sprite(sheet("strip.bmp", 32, 4).c_str(), 2);
    sprite.setFrame(1);
    Uint8 r, g, b;
    // getPixel answers in the screen's format, so the value is unpacked to 0xRRGGBB before the
    // comparison.
    SDL_GetRGB(sprite.getPixel(3, 2), screen()->format, &r, &g, &b);
    // Frame 1 starts at column 16 of the sheet, so pixel (3, 2) of the frame is sheet pixel (19,
    // 2).
    EXPECT_EQ(Uint32(r) << 16 | Uint32(g) << 8 | b, coordinateColour(16 + 3, 2));
}

// On a 16-bit screen the frames hold 2 bytes per pixel: every pixel reads as
// the key, and the direct test must not read 32-bit words past the frames.
class SixteenBitScreen : public SpriteTest {
protected:
    // Passing 16 asks SpriteTest for a 16-bit screen instead of its default.
    SixteenBitScreen() : SpriteTest(16) {}
};

TEST_F(SixteenBitScreen, PixelTestsAnswerFalseWithoutReadingPastTheFrames) {
    ASSERT_EQ(screen()->format->BytesPerPixel, 2);
    std::string path = sheet("solid.bmp", 16, 16, solidGreen);
    ZRSprite a(path.c_str(), 1), b(path.c_str(), 1);
    a.setColorKey(255, 0, 255);
    b.setColorKey(255, 0, 255);
    // At (8, 15) the top row of B lies on the last row of A, so the boxes overlap by 8 x 1.
    placeAt(b, 8, 15);
    EXPECT_TRUE(a.collidesWithBox(&b));
    EXPECT_EQ(a.getPixel(15, 15), a.getColorKey());
    // The boxes were just shown to overlap, so these false answers come from the pixel reads
    // alone.
    EXPECT_FALSE(a.collidesWithPixels(&b));
    EXPECT_FALSE(a.collidesWithPixels32(&b));
}

}  // namespace
