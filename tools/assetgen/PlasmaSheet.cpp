/*
 * Draws each plasma frame as rings of colour around the frame's middle, sized by that frame's
 * radius. It then joins the four frames into one strip on the black key. Odd frames put the sparks
 * on the diagonals and even frames put them on the axes.
 */
#include "PlasmaSheet.h"

#include "Palette.h"
#include "SpriteStrip.h"

#include <cmath>
#include <vector>

namespace {

constexpr double centre = 4.0;
// Ring bounds are fractions of each radius. Frame 2 with radius 3.1 has its core below 1.30,
// bright below 2.23, mid below 3.1 and edge below 3.9.
const double swell[plasmaFrameCount] = {2.3, 2.8, 3.1, 2.7};

Canvas drawPlasmaFrame(int frame) {
    Canvas shot(plasmaFrameSize, plasmaFrameSize, palette::blackKey);
    const double radius = swell[frame];
    const bool diagonalSparks = frame % 2 == 1;
    for (int y = 0; y < plasmaFrameSize; ++y) {
        for (int x = 0; x < plasmaFrameSize; ++x) {
            // The +0.5 samples pixel centres, so centre 4.0 falls between pixels 3 and 4 and the
            // ball is symmetric in the 8x8 frame.
            const double dx = x + 0.5 - centre;
            const double dy = y + 0.5 - centre;
            const double distance = std::sqrt(dx * dx + dy * dy);
            const bool onSpark = diagonalSparks ? std::fabs(std::fabs(dx) - std::fabs(dy)) < 0.1
                                                : (std::fabs(dx) < 0.6 || std::fabs(dy) < 0.6);
            Rgb colour = palette::blackKey;
            if (distance < radius * 0.42) colour = palette::plasmaCore;
            else if (distance < radius * 0.72) colour = palette::plasmaBright;
            else if (distance < radius) colour = palette::plasmaMid;
            else if (distance < radius + 0.8) colour = palette::plasmaEdge;
            else if (onSpark && distance < 4.0) colour = palette::plasmaMid;
            if (colour != palette::blackKey) shot.set(x, y, colour);
        }
    }
    return shot;
}

} // namespace

Canvas drawPlasmaSheet() {
    std::vector<Canvas> frames;
    for (int frame = 0; frame < plasmaFrameCount; ++frame) frames.push_back(drawPlasmaFrame(frame));
    return joinFrames(frames, palette::blackKey);
}
