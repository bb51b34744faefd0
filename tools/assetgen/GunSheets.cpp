/*
 * Draws each gun frame facing right, painting the dome, then the barrel, then the base, so later
 * parts cover earlier ones. It then rims the silhouette and mirrors the frame for the right gun.
 * The frame number drives both animations: the chasing base lights and the charge level that
 * colours the coils and the muzzle tip. Eight such frames are joined into one strip on the white
 * key.
 */
#include "GunSheets.h"

#include "Palette.h"
#include "PortableMath.h"
#include "SpriteStrip.h"

#include <cmath>
#include <vector>

namespace {

// A gun drawn facing right; the right gun is drawn the same way and then
// mirrored. The pivot lies on the line the shot flies along, worked out from
// where the game launches the shot and its velocity.
struct GunShape {
    double elevationDegrees;
    Point pivot;
    bool mirrored;
};

// Elevation in degrees above the horizontal, then the pivot in frame pixels.
const GunShape leftGun{27.1, {12.0, 18.0}, false};
const GunShape rightGun{35.0, {13.0, 20.4}, true};

// The dome is drawn only above row 25; the bunker occupies rows 25 to 31.
constexpr int baseTop = 25;
constexpr double barrelLength = 19.0;
constexpr double barrelHalfWidth = 2.1;
constexpr double muzzleStart = 15.5;
constexpr double muzzleHalfWidth = 2.7;

// 0 at the quiet end of the idle loop, 1 at its brightest.
double chargeLevel(int frame) { return (1.0 - portable::cosine(2.0 * portable::pi * frame / gunFrameCount)) / 2.0; }

void drawBase(Canvas& gun, int frame) {
    // The bunker's right side slopes from x = 22 at the top to x = 28 at the bottom edge.
    std::vector<Point> bunker{{0.0, baseTop}, {22.0, baseTop}, {28.0, 32.0}, {0.0, 32.0}};
    gun.fillPolygon(bunker, palette::metalDark);
    gun.fillRect(0, baseTop, 23, 1, palette::metalLight);
    gun.fillRect(0, baseTop + 1, 24, 1, palette::metal);
    gun.fillRect(0, 30, 28, 2, palette::rim);
    // Three status lights that chase round the idle loop.
    for (int light = 0; light < 3; ++light) {
        // With frame % 4 running 0, 1, 2, 3, the lit light goes 0, 1, 2, 1, so it sweeps back and
        // forth.
        const bool on = frame % 4 == light || (frame % 4 == 3 && light == 1);
        gun.fillRect(4 + light * 5, 28, 2, 1, on ? palette::chargeBright : palette::chargeDim);
    }
    // Bolts on the armour plate.
    gun.set(19, 28, palette::metal);
    gun.set(2, 28, palette::metal);
}

// A shaded disc of radius 7.5 centred 5 pixels below the pivot. Each pixel's sphere normal (dx,
// dy, nz) is dotted with a light direction to pick one of four metal shades.
void drawDome(Canvas& gun, const GunShape& shape) {
    const double cx = shape.pivot.x;
    const double cy = shape.pivot.y + 5.0;
    const double radius = 7.5;
    for (int y = 0; y < baseTop; ++y) {
        for (int x = 0; x < gunFrameSize; ++x) {
            const double dx = (x + 0.5 - cx) / radius;
            const double dy = (y + 0.5 - cy) / radius;
            const double squared = dx * dx + dy * dy;
            if (squared > 1.0) continue;
            // Lit from the upper left, like everything in the scene.
            const double nz = std::sqrt(1.0 - squared);
            // Example: at the centre nz = 1 and light = 0.58, which gives metalLight. Toward the
            // upper left, at dx = dy = -0.6, nz is about 0.53 and light about 1.0, which gives
            // metalShine.
            const double light = -dx * 0.55 - dy * 0.6 + nz * 0.58;
            Rgb colour = palette::metalDark;
            if (light > 0.85) colour = palette::metalShine;
            else if (light > 0.55) colour = palette::metalLight;
            else if (light > 0.2) colour = palette::metal;
            gun.set(x, y, colour);
        }
    }
}

void drawBarrel(Canvas& gun, const GunShape& shape, int frame) {
    // Example for the left gun: 27.1 degrees gives dirX about 0.89 and dirY about -0.46. The y
    // component is negated because canvas y runs downward.
    const double angle = portable::radians(shape.elevationDegrees);
    const double dirX = portable::cosine(angle);
    const double dirY = -portable::sine(angle);
    // The normal that points up and back, to the lit side of the barrel.
    const double upX = dirY;
    const double upY = -dirX;
    // chargeLevel is 0 at frame 0 and 1 at frame 4.
    const double charge = chargeLevel(frame);
    const Rgb coil = mix(palette::chargeDim, palette::chargeBright, static_cast<int>(charge * 256.0));
    for (int y = 0; y < gunFrameSize; ++y) {
        for (int x = 0; x < gunFrameSize; ++x) {
            const double px = x + 0.5 - shape.pivot.x;
            const double py = y + 0.5 - shape.pivot.y;
            // along and across are the pixel centre's offsets from the pivot, measured along the
            // barrel and along its upward normal.
            const double along = px * dirX + py * dirY;
            const double across = px * upX + py * upY;
            const double halfWidth = along >= muzzleStart ? muzzleHalfWidth : barrelHalfWidth;
            // The barrel runs from 1 pixel behind the pivot to 19 ahead. It is 4.2 wide, widening
            // to 5.4 from 15.5 onward for the muzzle.
            if (along < -1.0 || along > barrelLength || std::fabs(across) > halfWidth) continue;
            Rgb colour = palette::metalDark;
            // The top stripe, within a pixel of the upper edge, catches the light.
            if (across > halfWidth - 1.0) colour = palette::metalShine;
            else if (across > 0.0) colour = palette::metalLight;
            else if (across > -1.2) colour = palette::metal;
            // Two coil bands, at 5 to 6.6 and 9 to 10.6 along the barrel. They leave the bottom
            // 0.6 pixel dark as the underside.
            const bool onCoil = (along > 5.0 && along < 6.6) || (along > 9.0 && along < 10.6);
            if (onCoil && across > -halfWidth + 0.6) colour = coil;
            // A dark ring where the muzzle begins separates it from the barrel.
            if (along >= muzzleStart && along < muzzleStart + 1.0) colour = palette::metalDark;
            // The last pixel of barrel, near the axis, glows with plasma that brightens with the
            // charge.
            if (along > barrelLength - 1.0 && std::fabs(across) < 1.3)
                colour = mix(palette::plasmaMid, palette::plasmaCore, static_cast<int>(charge * 256.0));
            gun.set(x, y, colour);
        }
    }
}

Canvas drawGunFrame(const GunShape& shape, int frame) {
    Canvas gun(gunFrameSize, gunFrameSize, palette::whiteKey);
    drawDome(gun, shape);
    drawBarrel(gun, shape, frame);
    drawBase(gun, frame);
    // The rim is drawn after all three parts so it hugs the whole silhouette, and before mirroring
    // so the right gun gets the same rim.
    gun.outline(palette::whiteKey, palette::rim, false);
    if (shape.mirrored) gun.mirror();
    return gun;
}

Canvas drawGunSheet(const GunShape& shape) {
    std::vector<Canvas> frames;
    for (int frame = 0; frame < gunFrameCount; ++frame) frames.push_back(drawGunFrame(shape, frame));
    // Joined on the white key, matching the key the frames were drawn on.
    return joinFrames(frames, palette::whiteKey);
}

} // namespace

Canvas drawLeftGunSheet() { return drawGunSheet(leftGun); }

Canvas drawRightGunSheet() { return drawGunSheet(rightGun); }
