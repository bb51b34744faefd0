// Collision tests of ZRSprite. A is the sprite called, B the other one.
//
// The corners are deliberately asymmetric: A's is clamped at 0 while B's
// keeps its sign, and everything is compared as unsigned 32-bit numbers, so
// a B with a negative edge lies beyond every edge of A. The game's hit boxes
// depend on this arithmetic, so it is kept exactly, odd corners included.
#include "FloatToInt.h"
#include "ZRSprite.h"

#include <algorithm>
#include <cstddef>

namespace {

Uint32 u32(int value) { return static_cast<Uint32>(value); }

struct Corners {
    Uint32 xA, yA, xB, yB;
};

// A's corner has negatives (and NaN) counted as 0; B's is signed truncation
// whose bits are then read as unsigned.
Corners cornersOf(const ZRSprite& a, const ZRSprite& b) {
    return {truncateToUnsigned(a.getPositionX()), truncateToUnsigned(a.getPositionY()),
            u32(b.getX()), u32(b.getY())};
}

// Right and bottom lie one pixel beyond the frame: edges that meet touch.
struct Box {
    Uint32 left, top, right, bottom;
};

Box fullBox(Uint32 x, Uint32 y, const ZRSprite& sprite) {
    return {x, y, x + u32(sprite.getWidth()), y + u32(sprite.getHeight())};
}

Box insetBox(Uint32 x, Uint32 y, const ZRSprite& sprite) {
    const Uint32 insetX = u32(sprite.getInsetX()), insetY = u32(sprite.getInsetY());
    return {x + insetX, y + insetY, x + u32(sprite.getWidth()) - insetX,
            y + u32(sprite.getHeight()) - insetY};
}

bool boxesTouch(const Box& a, const Box& b) {
    if (a.bottom < b.top) return false;
    if (a.top > b.bottom) return false;
    if (a.right < b.left) return false;
    if (a.left > b.right) return false;
    return true;
}

// The pixels both full boxes cover, half open: [x0, x1) x [y0, y1). When an
// edge wraps past 2^32 the wrapped end lies below its own start, so the
// overlap comes out empty and no scan can leave either frame.
struct Overlap {
    Uint32 x0, x1, y0, y1;
    bool isEmpty() const { return y1 <= y0 || x1 <= x0; }
};

Overlap overlapOf(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::min(a.right, b.right), std::max(a.top, b.top),
            std::min(a.bottom, b.bottom)};
}

// Where a run of 32-bit pixels starts in a locked surface of 4 bytes per pixel.
const Uint32* firstPixelOfRun(const SDL_Surface* surface, Uint32 row, Uint32 column) {
    const Uint8* pixels = static_cast<const Uint8*>(surface->pixels);
    return reinterpret_cast<const Uint32*>(pixels + std::size_t(row) * surface->pitch +
                                           std::size_t(column) * 4);
}

}  // namespace

bool ZRSprite::collidesWithBox(const ZRSprite* other) const {
    if (!visible || !other->visible) return false;
    const Corners at = cornersOf(*this, *other);
    return boxesTouch(fullBox(at.xA, at.yA, *this), fullBox(at.xB, at.yB, *other));
}

bool ZRSprite::collidesWithInsetBox(const ZRSprite* other) const {
    if (!visible || !other->visible) return false;
    const Corners at = cornersOf(*this, *other);
    return boxesTouch(insetBox(at.xA, at.yA, *this), insetBox(at.xB, at.yB, *other));
}

Uint32 ZRSprite::getPixel(int column, int row) const {
    if (frameSurface->format->BytesPerPixel != 4) return colorKey;
    SDL_LockSurface(frameSurface);
    const Uint32 pixel = *firstPixelOfRun(frameSurface, u32(row), u32(column));
    SDL_UnlockSurface(frameSurface);
    return pixel;
}

// Scans rows from the top and columns from the left, stopping at the first
// pair that is opaque in both frames.
bool ZRSprite::collidesWithPixels(const ZRSprite* other) const {
    if (!collidesWithBox(other)) return false;
    const Corners at = cornersOf(*this, *other);
    const Overlap overlap = overlapOf(fullBox(at.xA, at.yA, *this), fullBox(at.xB, at.yB, *other));
    if (overlap.isEmpty()) return false;
    for (Uint32 row = overlap.y0; row < overlap.y1; ++row) {
        for (Uint32 column = overlap.x0; column < overlap.x1; ++column) {
            const Uint32 pixelA = getPixel(int(column - at.xA), int(row - at.yA));
            const Uint32 pixelB = other->getPixel(int(column - at.xB), int(row - at.yB));
            if (pixelA != colorKey && pixelB != other->colorKey) return true;
        }
    }
    return false;
}

bool ZRSprite::collidesWithPixels32(const ZRSprite* other) const {
    // Reading 32-bit words from narrower pixels would run past the frames.
    if (frameSurface->format->BytesPerPixel != 4 ||
        other->frameSurface->format->BytesPerPixel != 4) {
        return collidesWithPixels(other);
    }
    if (!collidesWithBox(other)) return false;
    const Corners at = cornersOf(*this, *other);
    const Overlap overlap = overlapOf(fullBox(at.xA, at.yA, *this), fullBox(at.xB, at.yB, *other));
    SDL_Surface* surfaceA = frameSurface;
    SDL_Surface* surfaceB = other->frameSurface;
    // Each frame is locked once for the whole scan, even when it is empty.
    SDL_LockSurface(surfaceA);
    SDL_LockSurface(surfaceB);
    bool touching = false;
    const Uint32 columns = overlap.isEmpty() ? 0 : overlap.x1 - overlap.x0;
    for (Uint32 row = overlap.y0; columns != 0 && row < overlap.y1 && !touching; ++row) {
        const Uint32* runA = firstPixelOfRun(surfaceA, row - at.yA, overlap.x0 - at.xA);
        const Uint32* runB = firstPixelOfRun(surfaceB, row - at.yB, overlap.x0 - at.xB);
        for (Uint32 column = 0; column < columns; ++column) {
            if (runA[column] != colorKey && runB[column] != other->colorKey) {
                touching = true;
                break;
            }
        }
    }
    SDL_UnlockSurface(surfaceA);
    SDL_UnlockSurface(surfaceB);
    return touching;
}
