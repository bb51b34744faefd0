/*
 * Renders the font in two ways that share one advance rule, so measured widths match drawn pen
 * positions. Small text builds a 16x16 cell per character, with a gradient fill and a rim, and
 * blits it with black as transparent. Large text puts the whole string's ink into one mask, scales
 * it smoothly, colours it with a ramp and a top-edge highlight, rims it twice and lays a shadow
 * copy underneath.
 */
#include "TextRenderer.h"

#include "PixelScaler.h"

namespace {

// Black is both the background of every cell and the key that makes it transparent when blitted.
const Rgb cellBackground(0, 0, 0);

// The whole string's ink as one mask, glyphs placed at their pens with rows
// counted from the top of the capitals.
Mask inkMask(const GlyphPatterns& glyphs, const TextRenderer& renderer, const std::string& text) {
    // The mask's width includes the trailing two-pixel gap of the last glyph.
    Mask mask(renderer.measure(text), glyphPatternRows);
    int pen = 0;
    for (unsigned char code : text) {
        if (const GlyphPattern* pattern = glyphs.find(code)) {
            for (int row = 0; row < glyphPatternRows; ++row)
                for (int column = 0; column < pattern->width; ++column)
                    if ((pattern->rows[static_cast<std::size_t>(row)] >> (pattern->width - 1 - column)) & 1u)
                        mask.set(pen + column, row, true);
        }
        // Codes with no pattern still move the pen, so spaces and missing glyphs leave gaps.
        pen += renderer.advance(code);
    }
    return mask;
}

} // namespace

int TextRenderer::advance(int code) const {
    if (code == ' ') return spaceAdvance;
    const GlyphPattern* pattern = glyphs_.find(code);
    // Five columns of ink give an advance of 7.
    return pattern ? pattern->width + 2 : missingGlyphAdvance;
}

int TextRenderer::measure(const std::string& text) const {
    int width = 0;
    for (unsigned char code : text) width += advance(code);
    return width;
}

Canvas TextRenderer::cell(int code, const TextStyle& style) const {
    Canvas glyph(cellSize, cellSize, cellBackground);
    const GlyphPattern* pattern = glyphs_.find(code);
    // A code with no pattern gives an all-black cell, which blits as nothing.
    if (!pattern) return glyph;
    for (int row = 0; row < glyphPatternRows; ++row) {
        // The gradient spans the capitals so every letter of a line shares it.
        const Rgb colour = mix(style.top, style.bottom, row * 256 / (glyphCapitalRows - 1));
        for (int column = 0; column < pattern->width; ++column)
            if ((pattern->rows[static_cast<std::size_t>(row)] >> (pattern->width - 1 - column)) & 1u)
                glyph.set(inkLeft + column, inkTop + row, colour);
    }
    // The rim is added after all the ink is placed, so it wraps the whole glyph.
    glyph.outline(cellBackground, style.outline, true);
    return glyph;
}

int TextRenderer::draw(Canvas& target, int x, int y, const std::string& text, const TextStyle& style) const {
    int pen = x;
    for (unsigned char code : text) {
        // Cells are 16 wide but the pen moves only by the advance, so cells overlap; the keyed
        // blit lets only ink and rim overwrite what is already drawn.
        target.blitKeyed(cell(code, style), pen, y, cellBackground);
        pen += advance(code);
    }
    return pen;
}

// For two glyphs 5 wide, measure gives 14, minus 2 is 12, and at a scale of 4 that is 48.
int TextRenderer::measureLarge(const std::string& text, int scale) const {
    // The last glyph's two-pixel gap is not ink.
    return (measure(text) - 2) * scale;
}

void TextRenderer::drawLarge(Canvas& target, int x, int y, const std::string& text, int scale,
                             const LargeTextStyle& style) const {
    const Mask ink = scaleSmooth(inkMask(glyphs_, *this, text), scale);
    // The margin leaves room for the two rims drawn around the scaled ink. The blits subtract it
    // so that (x, y) stays the ink's corner.
    const int margin = 4;
    const Rgb key(0, 0, 0);
    Canvas layer(ink.width() + 2 * margin, ink.height() + 2 * margin, key);
    const int capitalHeight = glyphCapitalRows * scale;
    for (int row = 0; row < ink.height(); ++row) {
        // Row 0 takes the first stop and the last capital row reaches 4096, the far end of the
        // four-stop ramp.
        const Rgb colour = ramp(style.fillStops, 4, row * 4096 / (capitalHeight - 1));
        for (int column = 0; column < ink.width(); ++column) {
            if (!ink.at(column, row)) continue;
            // A pixel counts as top edge when either of the two pixels above it is empty, which
            // gives a highlight two pixels thick.
            const bool topEdge = !ink.at(column, row - 1) || !ink.at(column, row - 2);
            layer.set(margin + column, margin + row, topEdge ? style.highlight : colour);
        }
    }
    layer.outline(key, style.innerOutline, true);
    layer.outline(key, style.outerOutline, false);

    // The shadow is a silhouette of the rimmed layer. It is blitted first at an offset of (+2, +3)
    // so the lettering covers it.
    Canvas shadow = layer;
    for (int row = 0; row < shadow.height(); ++row)
        for (int column = 0; column < shadow.width(); ++column)
            if (shadow.at(column, row) != key) shadow.set(column, row, style.shadow);
    target.blitKeyed(shadow, x - margin + 2, y - margin + 3, key);
    target.blitKeyed(layer, x - margin, y - margin, key);
}
