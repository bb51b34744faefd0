/*
 * Painters for the night scene: a dithered sky with moon, halo and thin clouds; random stars;
 * layers of block buildings with lit windows; and bands of ground. Each painter draws over what is
 * already there, so the caller's order of calls decides what covers what. Stars and skylines come
 * from a seeded Random, so the same seed gives the same picture on every run.
 */
#include "NightScene.h"

#include "Noise.h"
#include "Palette.h"
#include "PortableMath.h"
#include "Random.h"

#include <cmath>

namespace {

// A 4x4 ordered-dither matrix holding each threshold from 0 to 15 exactly once.
const int bayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Rounds one channel to a multiple of `step`, up or down by the Bayer
// threshold of the pixel, so in-between shades become a fine pattern.
int ditherChannel(double value, int step, int x, int y) {
    const double level = portable::clamp(value, 0.0, 255.0) / step;
    const double whole = std::floor(level);
    const double threshold = (bayer4[y & 3][x & 3] + 0.5) / 16.0;
    // Example: value 100 with step 8 gives level 12.5. The fraction 0.5 beats the threshold of
    // Bayer entry 0 (0.03), giving 104, but not that of entry 8 (0.53), giving 96.
    int result = static_cast<int>(whole + (level - whole > threshold ? 1.0 : 0.0)) * step;
    // Caps the result at 256 - step. For value 255 and step 8, the rounded-up 256 becomes 248.
    return result > 255 - step + 1 ? 256 - step : result;
}

struct Colour {
    double r, g, b;
};

Colour blend(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Three linear segments that meet at t = 0.35 and t = 0.75. Rows at or below the horizon all get
// the horizon colour. Example: horizon 200 and y = 70 gives t = 0.35, exactly skyHigh.
Colour skyGradient(int y, int horizonY) {
    const double t = static_cast<double>(y) / horizonY;
    if (t < 0.35) return blend(palette::skyZenith, palette::skyHigh, t / 0.35);
    if (t < 0.75) return blend(palette::skyHigh, palette::skyLow, (t - 0.35) / 0.40);
    return blend(palette::skyLow, palette::skyHorizon, portable::clamp((t - 0.75) / 0.25, 0.0, 1.0));
}

Rgb moonSurface(const Moon& moon, int x, int y) {
    const double dx = (x + 0.5 - moon.centreX) / moon.radius;
    const double dy = (y + 0.5 - moon.centreY) / moon.radius;
    // Lit from the lower left by nothing in particular: a gentle limb
    // darkening towards the upper right reads as a sphere.
    const double limb = portable::clamp(1.0 - (dx * dx + dy * dy), 0.0, 1.0);
    // At the centre, limb = 1 and light = 1.0. Near the upper right rim, at dx = 0.7 and dy =
    // -0.7, light is about 0.59.
    double light = 0.72 + 0.28 * limb - 0.10 * (dx - dy);
    // Noise over 0.56 marks darker patches, and over 0.62 darker still.
    const double maria = fractalNoise(dx * 2.2 + 5.0, dy * 2.2 + 5.0, 3, 0, 0x6D00Fu);
    if (maria > 0.56) light -= 0.10;
    if (maria > 0.62) light -= 0.06;
    const Rgb bright(244, 236, 212);
    const Rgb grey(168, 160, 172);
    return mix(grey, bright, static_cast<int>(portable::clamp(light, 0.0, 1.0) * 256.0));
}

} // namespace

// Moon pixels take the surface colour undithered. Every other pixel adds a halo and cloud lift to
// the gradient, then dithers: green to multiples of 4, red and blue to multiples of 8.
void paintSky(Canvas& picture, int horizonY, const Moon& moon) {
    for (int y = 0; y < picture.height(); ++y) {
        const Colour base = skyGradient(y, horizonY);
        for (int x = 0; x < picture.width(); ++x) {
            const double dx = x + 0.5 - moon.centreX;
            const double dy = y + 0.5 - moon.centreY;
            const double distance = std::sqrt(dx * dx + dy * dy);
            if (distance <= moon.radius) {
                picture.set(x, y, moonSurface(moon, x, y));
                continue;
            }
            // The moon's halo and long, thin clouds lit from above.
            const double halo = portable::exponential(-(distance - moon.radius) / 12.0) * 0.8;
            double cloud = fractalNoise(x / 46.0, y / 7.0, 4, 0, 0xC10Du) - 0.52;
            // Only noise above 0.52 makes cloud; the rest is clear sky.
            cloud = cloud > 0.0 ? cloud * 2.4 : 0.0;
            // The clouds fade in over rows 40 to 90 and out over 150 to 185, so none appear above
            // 40 or below 185.
            cloud *= portable::smoothstep(40.0, 90.0, y) * (1.0 - portable::smoothstep(150.0, 185.0, y));
            const double lift = halo + cloud * 0.55;
            const Colour lit = {base.r + lift * 60.0, base.g + lift * 50.0, base.b + lift * 80.0};
            Rgb sky(ditherChannel(lit.r, 8, x, y), ditherChannel(lit.g, 4, x, y), ditherChannel(lit.b, 8, x, y));
            // A one-pixel soft rim rounds the moon's stair-stepped edge.
            if (distance < moon.radius + 1.0)
                sky = mix(sky, moonSurface(moon, x, y), static_cast<int>((moon.radius + 1.0 - distance) * 200.0));
            picture.set(x, y, sky);
        }
    }
}

// Draws random positions until starCount stars are placed. A position inside a keepClear box is
// drawn again and does not count; only the star's centre pixel is tested.
void paintStars(Canvas& picture, int starCount, int lowestY, const std::vector<Box>& keepClear, std::uint32_t seed) {
    Random random(seed);
    int placed = 0;
    while (placed < starCount) {
        const int x = random.below(picture.width());
        // Fewer stars low in the sky, where the city's glow hides them.
        const int y = random.below(lowestY) * random.between(60, 100) / 100;
        const int kind = random.below(100);
        bool blocked = false;
        for (const Box& box : keepClear) blocked = blocked || box.contains(x, y);
        if (blocked) continue;
        ++placed;
        // Kind 0..61 is faint, 62..89 medium, and 90 and above a bright star with a four-pixel
        // cross of glow.
        if (kind < 62) {
            picture.set(x, y, palette::starFaint);
        } else if (kind < 90) {
            picture.set(x, y, palette::starMedium);
        } else {
            picture.set(x, y, palette::starBright);
            const Rgb glow = mix(palette::starFaint, palette::starMedium, 64);
            picture.set(x - 1, y, glow);
            picture.set(x + 1, y, glow);
            picture.set(x, y - 1, glow);
            picture.set(x, y + 1, glow);
        }
    }
}

// Places buildings left to right, starting up to widthMax pixels left of the edge, so the first
// may be cut off. Each building gets a body, sometimes a roof feature, and rows of windows. After
// each one, the next starts either flush or, one time in four, after a 1 to 3 pixel gap.
void paintSkyline(Canvas& picture, const SkylineLayer& layer, const std::vector<Box>& unlit) {
    Random random(layer.seed);
    int x = -random.below(layer.widthMax);
    while (x < picture.width()) {
        const int width = random.between(layer.widthMin, layer.widthMax);
        const int top = random.between(layer.topMin, layer.topMax);
        picture.fillRect(x, top, width, layer.bottom - top, layer.body);
        const int roofStyle = random.below(5);
        if (roofStyle == 0) {
            // A mast with a warning light for aircraft.
            const int mastX = x + width / 2;
            const int mastHeight = random.between(5, 10);
            picture.fillRect(mastX, top - mastHeight, 1, mastHeight, layer.body);
            picture.set(mastX, top - mastHeight - 1, palette::aircraftLight);
        } else if (roofStyle == 1 && width > 8) {
            picture.fillRect(x + 2, top - 3, width - 4, 3, layer.body);
        } else if (roofStyle == 2 && width > 10) {
            for (int step = 1; step <= 3; ++step)
                picture.fillRect(x + step * 2, top - step * 2, width - step * 4, 2, layer.body);
        }
        const int windowWidth = layer.wideWindows ? 2 : 1;
        // Window rows start 3 below the roof and repeat every 3 rows, ending 2 above the bottom.
        // Each column step is the window width plus 2. Example: width 10 with 1-pixel windows puts
        // windows at offsets 2, 5 and 8.
        for (int wy = top + 3; wy < layer.bottom - 2; wy += 3) {
            for (int wx = x + 2; wx + windowWidth <= x + width - 1; wx += windowWidth + 2) {
                // The random draw happens for every window, even inside an unlit box, so the boxes
                // do not shift the random sequence for later buildings.
                bool dark = random.below(100) >= layer.windowChance;
                for (const Box& box : unlit) dark = dark || box.contains(wx, wy);
                if (!dark) picture.fillRect(wx, wy, windowWidth, 1, layer.window);
            }
        }
        x += width + (random.below(4) == 0 ? random.between(1, 3) : 0);
    }
}

// One edge row, two rows of ground, then the deep colour down to the bottom.
void paintGround(Canvas& picture, int top) {
    picture.fillRect(0, top, picture.width(), 1, palette::groundEdge);
    picture.fillRect(0, top + 1, picture.width(), 2, palette::ground);
    picture.fillRect(0, top + 3, picture.width(), picture.height() - top - 3, palette::groundDeep);
}
