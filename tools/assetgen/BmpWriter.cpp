#include "BmpWriter.h"

#include "ByteWriter.h"

std::vector<std::uint8_t> encodeBmp(const Canvas& picture) {
    const std::uint32_t fileHeaderSize = 14;
    const std::uint32_t infoHeaderSize = 40;
    const std::uint32_t width = static_cast<std::uint32_t>(picture.width());
    const std::uint32_t height = static_cast<std::uint32_t>(picture.height());
    const std::uint32_t rowSize = (width * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowSize * height;
    const std::uint32_t dataOffset = fileHeaderSize + infoHeaderSize;

    ByteWriter out;
    out.tag("BM");
    out.u32(dataOffset + pixelBytes);
    out.u32(0); // two reserved 16-bit fields
    out.u32(dataOffset);

    out.u32(infoHeaderSize);
    out.u32(width);
    out.u32(height); // positive: rows are stored bottom-up
    out.u16(1);      // colour planes
    out.u16(24);     // bits per pixel
    out.u32(0);      // no compression
    out.u32(pixelBytes);
    out.u32(2835); // 72 dots per inch, in dots per metre
    out.u32(2835);
    out.u32(0); // no palette
    out.u32(0);

    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb pixel = picture.at(x, y);
            out.u8(pixel.b);
            out.u8(pixel.g);
            out.u8(pixel.r);
        }
        for (std::uint32_t pad = width * 3; pad < rowSize; ++pad) out.u8(0);
    }
    return out.take();
}
