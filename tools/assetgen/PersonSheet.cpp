#include "PersonSheet.h"

#include "Palette.h"
#include "SpriteStrip.h"

#include <stdexcept>
#include <vector>

namespace {

// Two key poses drawn by hand; the other two steps are their mirror images,
// so left and right arm and leg take turns.
const char* const strideRaisedLeft[personFrameHeight] = {
    "h..HH...", //
    ".sHSSH..", //
    "..tTTt..", //
    "..TTTTs.", //
    "..tTTt.s", //
    "..PPPP..", //
    "..PP.P..", //
    ".PP..P..", //
    ".b...P..", //
    ".....bb.", //
    "........", //
    "........", //
};

const char* const strideBothDown[personFrameHeight] = {
    "...HH...", //
    "..HSSH..", //
    ".stTTts.", //
    "s.TTTT.s", //
    "..tTTt..", //
    "..PPPP..", //
    "..PP.P..", //
    "..P..PP.", //
    "..P...P.", //
    ".bb...b.", //
    "........", //
    "........", //
};

Rgb colourOf(char code) {
    switch (code) {
    case 'H': return Rgb(70, 44, 40);    // hair
    case 'S': return Rgb(238, 186, 142); // face
    case 's': return Rgb(222, 164, 124); // hands
    case 'h': return Rgb(222, 164, 124); // a hand raised high
    case 'T': return Rgb(240, 86, 150);  // shirt
    case 't': return Rgb(178, 52, 112);  // shirt in shadow
    case 'P': return Rgb(96, 122, 214);  // trousers
    case 'b': return Rgb(48, 34, 50);    // shoes
    case '.': return palette::whiteKey;
    default: throw std::invalid_argument("unknown colour code in the person drawing");
    }
}

Canvas fromDrawing(const char* const rows[personFrameHeight]) {
    Canvas frame(personFrameWidth, personFrameHeight, palette::whiteKey);
    for (int y = 0; y < personFrameHeight; ++y)
        for (int x = 0; x < personFrameWidth; ++x) frame.set(x, y, colourOf(rows[y][x]));
    return frame;
}

Canvas mirrored(Canvas frame) {
    frame.mirror();
    return frame;
}

} // namespace

Canvas drawPersonSheet() {
    const Canvas first = fromDrawing(strideRaisedLeft);
    const Canvas passing = fromDrawing(strideBothDown);
    return joinFrames({first, passing, mirrored(first), mirrored(passing)}, palette::whiteKey);
}
