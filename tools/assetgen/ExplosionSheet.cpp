#include "ExplosionSheet.h"

#include "Noise.h"
#include "Palette.h"
#include "PortableMath.h"
#include "Random.h"
#include "SpriteStrip.h"

#include <cmath>
#include <vector>

namespace {

constexpr double centreX = 12.5;
constexpr double centreY = 13.0;
constexpr int playedFrames = explosionFrameCount - 1;

struct Spark {
    double angle;
    double speed; // pixels of travel over the whole explosion
};

std::vector<Spark> makeSparks() {
    Random random(0x5AC4u);
    std::vector<Spark> sparks;
    for (int i = 0; i < 14; ++i)
        sparks.push_back({2.0 * portable::pi * (i + random.unit() * 0.6) / 14.0, 10.0 + random.unit() * 7.0});
    return sparks;
}

const Rgb smokeGrey(74, 62, 86);
const Rgb smokeDeep(52, 44, 66);
const Rgb scorched(120, 36, 34);

// Colour of the fireball at `heat`, hottest above 1.
Rgb fireball(double heat) {
    if (heat > 1.0) return palette::fireCore;
    if (heat > 0.78) return palette::fireYellow;
    if (heat > 0.56) return palette::fireOrange;
    if (heat > 0.36) return palette::fireRed;
    if (heat > 0.22) return scorched;
    return heat > 0.1 ? smokeGrey : smokeDeep;
}

// t runs from 0 (first played frame) to 1 (last).
Canvas drawBurst(double t, const std::vector<Spark>& sparks) {
    Canvas frame(explosionFrameSize, explosionFrameSize, palette::blackKey);
    // Grows fast, then slows; heat falls off and the last frames are smoke.
    const double grown = 1.0 - (1.0 - t) * (1.0 - t);
    const double radius = 4.5 + 8.5 * grown;
    const double heat = 1.5 - 1.45 * t;
    const double rise = 3.0 * t; // smoke drifts up as it cools
    for (int y = 0; y < explosionFrameSize; ++y) {
        for (int x = 0; x < explosionFrameSize; ++x) {
            const double dx = x + 0.5 - centreX;
            const double dy = y + 0.5 - centreY + rise * (1.0 - (y + 0.5) / explosionFrameSize);
            const double distance = std::sqrt(dx * dx + dy * dy);
            // The billows scale with the ball, so they swell rather than
            // slide.
            const double billow = fractalNoise(dx / radius * 3.0 + 8.0, dy / radius * 3.0 + 8.0, 3, 0, 0xE4B1u);
            const double edge = radius * (0.72 + 0.5 * billow);
            if (distance > edge) continue;
            const double inner = 1.0 - distance / edge;
            double value = heat * (0.35 + inner * 0.9) + (billow - 0.5) * 0.5;
            // Late frames break up from the rim inward as the smoke thins.
            const double thin = (t - 0.55) * 2.2;
            const double grain = static_cast<double>(latticeHash(x, y, 0xD155u) % 1000) / 1000.0;
            const double puffs = fractalNoise(x / 3.0, y / 3.0, 2, 0, 0x7FF5u);
            if (thin > 0.0 && grain * 0.25 + puffs * 0.7 + inner * 0.5 < thin) continue;
            frame.set(x, y, fireball(value));
        }
    }
    // Sparks fly out ahead of the fireball while it is hot.
    if (t > 0.05 && t < 0.7) {
        for (const Spark& spark : sparks) {
            const double travel = 3.0 + spark.speed * grown;
            const int sx = static_cast<int>(std::floor(centreX + travel * portable::cosine(spark.angle)));
            const int sy = static_cast<int>(std::floor(centreY + travel * portable::sine(spark.angle) + 4.0 * t * t));
            frame.set(sx, sy, t < 0.35 ? palette::fireYellow : palette::fireOrange);
        }
    }
    return frame;
}

Canvas drawFlash() {
    Canvas frame(explosionFrameSize, explosionFrameSize, palette::blackKey);
    frame.fillCircle(centreX, centreY, 3.6, palette::fireYellow);
    frame.fillCircle(centreX, centreY, 2.5, palette::fireCore);
    for (int arm = 3; arm <= 6; ++arm) {
        const Rgb colour = arm < 5 ? palette::fireYellow : palette::fireOrange;
        const int cx = static_cast<int>(centreX);
        const int cy = static_cast<int>(centreY);
        frame.set(cx + arm, cy, colour);
        frame.set(cx - arm - 1, cy, colour);
        frame.set(cx, cy + arm, colour);
        frame.set(cx, cy - arm - 1, colour);
    }
    return frame;
}

} // namespace

Canvas drawExplosionSheet() {
    const std::vector<Spark> sparks = makeSparks();
    std::vector<Canvas> frames{drawFlash(), drawFlash()};
    for (int played = 2; played <= playedFrames; ++played)
        frames.push_back(drawBurst(static_cast<double>(played - 2) / (playedFrames - 2), sparks));
    return joinFrames(frames, palette::blackKey);
}
