/*
 * Builds the font sheet and the width table by asking the TextRenderer for each of the 256 codes
 * in turn. The cells are drawn in gameTextStyle; the widths come from advance alone.
 */
#include "FontSheet.h"

#include "Palette.h"

TextStyle gameTextStyle() { return TextStyle{Rgb(255, 248, 222), Rgb(255, 190, 96), palette::rim}; }

Canvas drawFontSheet(const TextRenderer& text) {
    constexpr int cellsPerRow = 16;
    Canvas sheet(TextRenderer::cellSize * cellsPerRow, TextRenderer::cellSize * cellsPerRow, palette::blackKey);
    for (int code = 0; code < 256; ++code)
        sheet.paste(text.cell(code, gameTextStyle()), (code & 15) * TextRenderer::cellSize, code & 0xF0);
    return sheet;
}

std::vector<std::uint8_t> fontWidths(const TextRenderer& text) {
    std::vector<std::uint8_t> widths;
    for (int code = 0; code < 256; ++code) widths.push_back(static_cast<std::uint8_t>(text.advance(code)));
    return widths;
}
