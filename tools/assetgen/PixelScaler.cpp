/*
 * Enlarges a one-bit mask by the Scale2x or Scale3x rules, and factor 4 runs two 2x passes. Each
 * source pixel becomes a 2x2 or 3x3 block. A cell of the block copies the pixel itself unless the
 * neighbours bordering that corner agree with each other and differ from the opposite ones, which
 * smooths diagonal steps.
 */
#include "PixelScaler.h"

#include <stdexcept>

namespace {

Mask scale2x(const Mask& in) {
    Mask out(in.width() * 2, in.height() * 2);
    for (int y = 0; y < in.height(); ++y) {
        for (int x = 0; x < in.width(); ++x) {
            const bool p = in.at(x, y);
            // a is above, b right, c left and d below. A quarter takes a neighbour's value only
            // where both sides of its corner match and the others differ, so straight edges stay
            // unchanged.
            const bool a = in.at(x, y - 1), b = in.at(x + 1, y), c = in.at(x - 1, y), d = in.at(x, y + 1);
            out.set(2 * x, 2 * y, (c == a && c != d && a != b) ? a : p);
            out.set(2 * x + 1, 2 * y, (a == b && a != c && b != d) ? b : p);
            out.set(2 * x, 2 * y + 1, (d == c && d != b && c != a) ? c : p);
            out.set(2 * x + 1, 2 * y + 1, (b == d && b != a && d != c) ? d : p);
        }
    }
    return out;
}

Mask scale3x(const Mask& in) {
    Mask out(in.width() * 3, in.height() * 3);
    for (int y = 0; y < in.height(); ++y) {
        for (int x = 0; x < in.width(); ++x) {
            const bool a = in.at(x - 1, y - 1), b = in.at(x, y - 1), c = in.at(x + 1, y - 1);
            const bool d = in.at(x - 1, y), e = in.at(x, y), f = in.at(x + 1, y);
            const bool g = in.at(x - 1, y + 1), h = in.at(x, y + 1), i = in.at(x + 1, y + 1);
            // Every cell starts as the centre value. The corners and edges change only when the
            // pixels above and below differ and the pixels left and right differ too, meaning e
            // does not lie inside a straight run.
            bool cellBits[9] = {e, e, e, e, e, e, e, e, e};
            if (b != h && d != f) {
                cellBits[0] = d == b ? d : e;
                cellBits[1] = ((d == b && e != c) || (b == f && e != a)) ? b : e;
                cellBits[2] = b == f ? f : e;
                cellBits[3] = ((d == b && e != g) || (d == h && e != a)) ? d : e;
                cellBits[5] = ((b == f && e != i) || (h == f && e != c)) ? f : e;
                cellBits[6] = d == h ? d : e;
                cellBits[7] = ((d == h && e != i) || (h == f && e != g)) ? h : e;
                cellBits[8] = h == f ? f : e;
            }
            // cellBits is row-major: k % 3 is the column and k / 3 the row, so index 5 is the
            // middle row's right cell.
            for (int k = 0; k < 9; ++k) out.set(3 * x + k % 3, 3 * y + k / 3, cellBits[k]);
        }
    }
    return out;
}

} // namespace

Mask scaleSmooth(const Mask& source, int factor) {
    switch (factor) {
    case 1: return source;
    case 2: return scale2x(source);
    case 3: return scale3x(source);
    case 4: return scale2x(scale2x(source));
    // Any other factor, zero and negatives included, throws.
    default: throw std::invalid_argument("scale factor must be 1 to 4");
    }
}
