// A width x height grid of on/off bits: the ink of lettering before it is
// scaled and coloured.
#pragma once

#include <vector>

class Mask {
public:
    Mask(int width, int height) : width_(width), height_(height), bits_(static_cast<std::size_t>(width * height), 0) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // Outside the mask every bit reads as clear.
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && bits_[static_cast<std::size_t>(y * width_ + x)] != 0;
    }
    void set(int x, int y, bool value) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) bits_[static_cast<std::size_t>(y * width_ + x)] = value ? 1 : 0;
    }

private:
    int width_;
    int height_;
    std::vector<unsigned char> bits_;
};
