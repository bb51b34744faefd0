// Appends little-endian integers to a byte buffer, for the BMP and WAV headers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ByteWriter {
public:
    void u8(std::uint32_t value) { bytes_.push_back(static_cast<std::uint8_t>(value)); }
    void u16(std::uint32_t value) {
        u8(value & 0xFFu);
        u8((value >> 8) & 0xFFu);
    }
    void u32(std::uint32_t value) {
        u16(value & 0xFFFFu);
        u16(value >> 16);
    }
    void tag(const std::string& fourCharacters) {
        for (char c : fourCharacters) u8(static_cast<std::uint8_t>(c));
    }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};
