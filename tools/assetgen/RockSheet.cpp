/*
 * Draws a tumbling stone. One fixed set of random radii makes an eleven-cornered outline, turned
 * by an eighth of a turn each frame. Each filled pixel gets a light value from a fixed direction
 * on a sphere-like surface, plus noise and crater terms looked up in the stone's unturned frame.
 * The light value maps to one of five rock colours, and the shape gets the rim colour. All frames
 * share the radii, so they show one stone.
 */
#include "RockSheet.h"

#include "Noise.h"
#include "Palette.h"
#include "PortableMath.h"
#include "Random.h"
#include "SpriteStrip.h"

#include <cmath>
#include <vector>

namespace {

constexpr double centre = 7.5;
constexpr int outlineCorners = 11;

struct Crater {
    double angle;    // radians, in the stone's own turning frame
    double distance; // pixels from the centre
    double radius;
};

// Each crater is given as angle, distance from the centre and bowl radius, all in the stone's own
// frame.
const Crater craters[] = {{0.4, 3.2, 1.7}, {2.5, 3.6, 1.3}, {4.3, 1.6, 1.5}, {5.5, 4.2, 1.0}};

std::vector<double> cornerRadii() {
    // The fixed seed gives the same outline on every run.
    Random random(0x20C4u);
    std::vector<double> radii;
    // Since unit() is below 1, every corner radius lies from 5.4 to just under 7.0 pixels.
    for (int i = 0; i < outlineCorners; ++i) radii.push_back(5.4 + random.unit() * 1.6);
    return radii;
}

// Turns (x, y) about the centre by `angle`.
Point turned(double x, double y, double angle) {
    const double c = portable::cosine(angle);
    const double s = portable::sine(angle);
    return {x * c - y * s, x * s + y * c};
}

Rgb shade(double light) {
    const Rgb stops[] = {palette::rockDeep, palette::rockShade, palette::rockBody, palette::rockLight, palette::rockShine};
    // The bands are uneven: a light value of 0.5 falls in the body colour, and 0.9 in the shine
    // colour.
    if (light < 0.18) return stops[0];
    if (light < 0.40) return stops[1];
    if (light < 0.64) return stops[2];
    if (light < 0.86) return stops[3];
    return stops[4];
}

// A thin corner of the outline can leave a lone pixel sticking out; at 1x
// that reads as noise, not as stone.
void removeSpurs(Canvas& silhouette) {
    // Counting reads a copy, so clearing one pixel cannot change the counts of pixels checked
    // later in the same pass.
    const Canvas before = silhouette;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x) {
            if (before.at(x, y) == palette::whiteKey) continue;
            int neighbours = 0;
            const int offsets[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& offset : offsets)
                if (before.contains(x + offset[0], y + offset[1]) &&
                    before.at(x + offset[0], y + offset[1]) != palette::whiteKey)
                    ++neighbours;
            // Neighbours outside the frame do not count. A pixel with fewer than two of its four
            // neighbours filled goes back to the key.
            if (neighbours < 2) silhouette.set(x, y, palette::whiteKey);
        }
}

Canvas drawRockFrame(int frame, const std::vector<double>& radii) {
    Canvas rock(rockFrameSize, rockFrameSize, palette::whiteKey);
    // For frame 3 this is 3/8 of a turn, 3pi/4 radians.
    const double turn = 2.0 * portable::pi * frame / rockFrameCount;
    std::vector<Point> outline;
    for (int i = 0; i < outlineCorners; ++i) {
        const double angle = 2.0 * portable::pi * i / outlineCorners + turn;
        // Corners lie around (8, 8), and each index keeps its radius, so the shape turns without
        // changing.
        outline.push_back({centre + 0.5 + radii[static_cast<std::size_t>(i)] * portable::cosine(angle),
                           centre + 0.5 + radii[static_cast<std::size_t>(i)] * portable::sine(angle)});
    }
    Canvas silhouette(rockFrameSize, rockFrameSize, palette::whiteKey);
    silhouette.fillPolygon(outline, palette::rockBody);
    removeSpurs(silhouette);

    for (int y = 0; y < rockFrameSize; ++y) {
        for (int x = 0; x < rockFrameSize; ++x) {
            if (silhouette.at(x, y) == palette::whiteKey) continue;
            // This is the pixel centre's offset from (8, 8), scaled so the outer corners lie near
            // 1.
            const double dx = (x + 0.5 - centre - 0.5) / 7.0;
            const double dy = (y + 0.5 - centre - 0.5) / 7.0;
            // The clamp holds nz at 0 for pixels beyond radius 7, where the sphere has no height.
            const double nz = std::sqrt(portable::clamp(1.0 - dx * dx - dy * dy, 0.0, 1.0));
            // The light comes from the upper left and the front. Pixel (8, 8) gives about -0.039 -
            // 0.043 + 0.597 = 0.515, the body colour before texture.
            double light = -dx * 0.55 - dy * 0.6 + nz * 0.6;
            // Texture and craters are fixed to the stone, so they are looked
            // up in its own turning frame.
            const Point local = turned(dx * 7.0, dy * 7.0, -turn);
            // fractalNoise lies in [0, 1], so this adds from -0.25 to +0.25, over cells about 2.5
            // pixels wide.
            light += (fractalNoise(local.x / 2.5 + 20.0, local.y / 2.5 + 20.0, 2, 0, 0x57013u) - 0.5) * 0.5;
            for (const Crater& crater : craters) {
                const double cx = crater.distance * portable::cosine(crater.angle);
                const double cy = crater.distance * portable::sine(crater.angle);
                const double ox = local.x - cx;
                const double oy = local.y - cy;
                const double inside = ox * ox + oy * oy;
                if (inside > crater.radius * crater.radius) continue;
                // A bowl: dark on the side facing the light, bright on the
                // far rim.
                const Point onScreen = turned(ox, oy, turn);
                // The term grows across the bowl. At the right rim, offset (radius, 0), it adds
                // 0.55 * 0.45 - 0.12 ≈ 0.13, and the -0.12 darkens the whole bowl a little.
                light += (onScreen.x * 0.55 + onScreen.y * 0.6) / crater.radius * 0.45 - 0.12;
            }
            rock.set(x, y, shade(light));
        }
    }
    rock.outline(palette::whiteKey, palette::rim, false);
    return rock;
}

} // namespace

Canvas drawRockSheet() {
    // The radii are drawn once and passed to every frame, so all frames share one outline.
    const std::vector<double> radii = cornerRadii();
    std::vector<Canvas> frames;
    for (int frame = 0; frame < rockFrameCount; ++frame) frames.push_back(drawRockFrame(frame, radii));
    return joinFrames(frames, palette::whiteKey);
}
