// A width x height raster of Rgb pixels with the few drawing primitives the
// pictures need. Coordinates are pixels, origin top left, y down; every
// primitive clips to the canvas, so callers may draw partly outside it.
#pragma once

#include "Rgb.h"

#include <vector>

struct Point {
    double x = 0.0;
    double y = 0.0;
};

class Canvas {
public:
    Canvas(int width, int height, Rgb fill);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Outside the canvas `at` answers black; `set` ignores the call.
    Rgb at(int x, int y) const;
    void set(int x, int y, Rgb colour);

    void fill(Rgb colour);
    void fillRect(int x, int y, int width, int height, Rgb colour);
    void line(int x0, int y0, int x1, int y1, Rgb colour);
    // Every pixel whose centre lies within `radius` of (cx, cy).
    void fillCircle(double cx, double cy, double radius, Rgb colour);
    // Every pixel whose centre lies inside the polygon (even-odd rule).
    void fillPolygon(const std::vector<Point>& corners, Rgb colour);

    // Copies every pixel of `source` that is not `key` to (x, y) onward.
    void blitKeyed(const Canvas& source, int x, int y, Rgb key);
    // Copies every pixel of `source`, key or not.
    void paste(const Canvas& source, int x, int y);
    // A width x height part of this canvas starting at (x, y).
    Canvas cropped(int x, int y, int width, int height) const;

    // Paints `colour` on every `key` pixel next to a non-key pixel: the dark
    // rim that keeps sprites readable on any background. With `diagonals`
    // the corners count as neighbours too.
    void outline(Rgb key, Rgb colour, bool diagonals);
    // Mirrors the canvas left to right.
    void mirror();

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};
