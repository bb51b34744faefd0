// Draws the game's font onto canvases. Small text is drawn exactly as the
// game draws it: one 16x16 cell per character, black cell background
// transparent, the pen advanced by the character's width. Large lettering
// for the title and the game-over banner is the same patterns scaled up with
// smoothed diagonals.
#pragma once

#include "Canvas.h"
#include "GlyphPatterns.h"

#include <string>

// Colours of small text: a vertical fill gradient and a dark rim.
struct TextStyle {
    Rgb top;
    Rgb bottom;
    Rgb outline;
};

// Colours of large lettering: a fill ramp from top to bottom, a bright edge
// on the upper side of each stroke, a two-pixel rim and a drop shadow.
struct LargeTextStyle {
    Rgb fillStops[4];
    Rgb highlight;
    Rgb innerOutline;
    Rgb outerOutline;
    Rgb shadow;
};

class TextRenderer {
public:
    static constexpr int cellSize = 16;
    // Where a glyph's ink starts inside its cell; one pixel around the ink is
    // left for the rim.
    static constexpr int inkLeft = 1;
    static constexpr int inkTop = 3;
    // Width given to codes the font does not draw, so a stray control or
    // accented character still takes the room of an average letter.
    static constexpr int missingGlyphAdvance = 8;

    // Does not own `glyphs`, which must outlive the renderer.
    explicit TextRenderer(const GlyphPatterns& glyphs) : glyphs_(glyphs) {}

    // Pen advance of code `code` in pixels: ink width plus a two-pixel gap.
    int advance(int code) const;
    int measure(const std::string& text) const;

    // The 16x16 cell of `code` on black, as the font sheet holds it.
    Canvas cell(int code, const TextStyle& style) const;
    // Draws `text` with its first cell's top-left at (x, y); returns the pen x
    // after the last character.
    int draw(Canvas& target, int x, int y, const std::string& text, const TextStyle& style) const;

    // Width of `text` drawn large at `scale` (2, 3 or 4), ink only.
    int measureLarge(const std::string& text, int scale) const;
    // Draws `text` large with the top-left of its capitals' ink at (x, y).
    void drawLarge(Canvas& target, int x, int y, const std::string& text, int scale,
                   const LargeTextStyle& style) const;

private:
    const GlyphPatterns& glyphs_;
};
