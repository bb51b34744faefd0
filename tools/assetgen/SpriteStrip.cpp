/*
 * Joins equal-sized frames left to right into one sheet on the key colour, then nudges opaque
 * pixels that would turn into the key on a 16-bit screen. For example, three 16x16 frames give a
 * 48x16 sheet, with frame 2 at x = 32.
 */
#include "SpriteStrip.h"

#include <stdexcept>

Canvas joinFrames(const std::vector<Canvas>& frames, Rgb key) {
    // An empty list or a frame of a different size throws instead of giving a sheet whose frames
    // don't line up.
    if (frames.empty()) throw std::invalid_argument("a strip needs at least one frame");
    const int frameWidth = frames[0].width();
    const int frameHeight = frames[0].height();
    Canvas sheet(frameWidth * static_cast<int>(frames.size()), frameHeight, key);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].width() != frameWidth || frames[i].height() != frameHeight)
            throw std::invalid_argument("frames of a strip must have one size");
        sheet.paste(frames[i], frameWidth * static_cast<int>(i), 0);
    }
    // This runs after pasting because frames can carry near-key colours of their own.
    keepClearOfKey(sheet, key);
    return sheet;
}

bool quantizesToKey(Rgb colour, Rgb key) {
    return (colour.r >> 3) == (key.r >> 3) && (colour.g >> 2) == (key.g >> 2) && (colour.b >> 3) == (key.b >> 3);
}

void keepClearOfKey(Canvas& sheet, Rgb key) {
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            Rgb colour = sheet.at(x, y);
            // Pixels exactly equal to the key are meant to stay transparent, so they are left
            // alone.
            if (colour == key || !quantizesToKey(colour, key)) continue;
            // Green has the finest 16-bit step, so moving it one step is the
            // smallest visible change.
            colour.g = key.g >= 128 ? 248 : 4;
            sheet.set(x, y, colour);
        }
}
