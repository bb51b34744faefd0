// The pixel patterns of the game's font, drawn here as text: '#' is ink.
// Strokes are two pixels wide so the letters stay bold at 1x. Rows 0..7 hold
// the capitals (baseline under row 7), rows 8..9 the descenders.
#pragma once

#include <array>
#include <vector>

struct GlyphPattern {
    int width = 0;               // in pixels; 0 for a glyph with no ink
    std::vector<unsigned> rows;  // bit (width - 1 - x) set where column x has ink
};

constexpr int glyphPatternRows = 10;
constexpr int glyphCapitalRows = 8;

// Every pattern of the font, parsed once from the drawings in the source.
class GlyphPatterns {
public:
    GlyphPatterns();

    // The pattern of character code `code`, or nullptr for codes the font
    // does not draw (everything outside printable ASCII, and the space).
    const GlyphPattern* find(int code) const;

private:
    std::array<GlyphPattern, 256> patterns_;
};

// Advance of the space character: it has no ink but must read as a gap.
constexpr int spaceAdvance = 5;
