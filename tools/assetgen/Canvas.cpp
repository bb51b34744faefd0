/*
 * Implements the raster as one row-major vector, pixel (x, y) at index y * width + x. Every
 * drawing routine writes through set, which drops pixels outside the canvas, so shapes clip for
 * free; reads through at answer black outside. The copy routines (blitKeyed, paste, cropped) move
 * pixels one at a time through at and set, and outline and mirror rewrite the canvas in place.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// The pixel count is width * height, and every pixel starts as the fill colour.
Canvas::Canvas(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

Rgb Canvas::at(int x, int y) const {
    if (!contains(x, y)) return Rgb();
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void Canvas::set(int x, int y, Rgb colour) {
    if (contains(x, y)) pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
}

void Canvas::fill(Rgb colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

// A zero or negative width or height draws nothing, because the loops end at once.
void Canvas::fillRect(int x, int y, int width, int height, Rgb colour) {
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column) set(column, row, colour);
}

// Bresenham's integer line, drawing both end points; error mixes the x and y distances, and each
// step moves x, y or both. Example (0,0) to (3,1): dx = 3, dy = -1, error = 2, giving pixels
// (0,0), (1,0), (2,1), (3,1).
void Canvas::line(int x0, int y0, int x1, int y1, Rgb colour) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        set(x0, y0, colour);
        // Equal end points draw the single pixel.
        if (x0 == x1 && y0 == y1) break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x0 += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y0 += stepY;
        }
    }
}

// Scans the bounding box and tests each pixel's centre, so a circle centred on a pixel corner,
// such as (12.5, 13), lies symmetric about that point.
void Canvas::fillCircle(double cx, double cy, double radius, Rgb colour) {
    const int left = static_cast<int>(std::floor(cx - radius));
    const int right = static_cast<int>(std::ceil(cx + radius));
    const int top = static_cast<int>(std::floor(cy - radius));
    const int bottom = static_cast<int>(std::ceil(cy + radius));
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            if (dx * dx + dy * dy <= radius * radius) set(x, y, colour);
        }
    }
}

// Scan-line fill: each row is sampled at its centre, every edge crossing that sample is collected,
// and pixels between alternate pairs of crossings are filled. Fewer than three corners draw
// nothing.
void Canvas::fillPolygon(const std::vector<Point>& corners, Rgb colour) {
    if (corners.size() < 3) return;
    double top = corners[0].y;
    double bottom = corners[0].y;
    for (const Point& p : corners) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    std::vector<double> crossings;
    for (int y = static_cast<int>(std::floor(top)); y <= static_cast<int>(std::ceil(bottom)); ++y) {
        const double sampleY = y + 0.5;
        crossings.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point& a = corners[i];
            const Point& b = corners[(i + 1) % corners.size()];
            // Half-open in y so a scan line through a corner counts it once.
            if ((a.y <= sampleY && b.y > sampleY) || (b.y <= sampleY && a.y > sampleY))
                crossings.push_back(a.x + (sampleY - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // A pixel is filled when its centre lies in [first crossing, second crossing).
            // Example: crossings 2.0 and 5.0 give first = ceil(1.5) = 2 and last = ceil(4.5) - 1 =
            // 4, so pixels 2, 3 and 4 are filled.
            const int first = static_cast<int>(std::ceil(crossings[i] - 0.5));
            const int last = static_cast<int>(std::ceil(crossings[i + 1] - 0.5)) - 1;
            for (int x = first; x <= last; ++x) set(x, y, colour);
        }
    }
}

// Key pixels are skipped, so the destination shows through them.
void Canvas::blitKeyed(const Canvas& source, int x, int y, Rgb key) {
    for (int row = 0; row < source.height(); ++row)
        for (int column = 0; column < source.width(); ++column) {
            const Rgb colour = source.at(column, row);
            if (colour != key) set(x + column, y + row, colour);
        }
}

void Canvas::paste(const Canvas& source, int x, int y) {
    for (int row = 0; row < source.height(); ++row)
        for (int column = 0; column < source.width(); ++column)
            set(x + column, y + row, source.at(column, row));
}

// Any part of the requested area outside this canvas comes out black, through at.
Canvas Canvas::cropped(int x, int y, int width, int height) const {
    Canvas part(width, height, Rgb());
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) part.set(column, row, at(x + column, y + row));
    return part;
}

void Canvas::outline(Rgb key, Rgb colour, bool diagonals) {
    // Neighbours are read from a snapshot. Reading the live canvas would let a freshly painted rim
    // pixel count as non-key, and the rim would then spread across the whole key area in one pass.
    const Canvas before = *this;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (before.at(x, y) != key) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    // Without diagonals only the four edge neighbours are tested.
                    if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0)) continue;
                    // The contains check stops off-canvas neighbours from counting. at answers
                    // black there, which differs from a white key and would otherwise rim every
                    // border pixel.
                    touches = before.contains(x + dx, y + dy) && before.at(x + dx, y + dy) != key;
                }
            if (touches) set(x, y, colour);
        }
    }
}

// Swaps each pair of mirrored columns; with an odd width the middle column stays put.
void Canvas::mirror() {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_ / 2; ++x) {
            const Rgb left = at(x, y);
            set(x, y, at(width_ - 1 - x, y));
            set(width_ - 1 - x, y, left);
        }
}
