/*
 * Builds a scratch copy of the asset folder. The constructor makes a fresh folder under /tmp and
 * copies the source folder's regular files into it. The damaging operations reach each file
 * through file(), so they change the copy and never the source. The destructor deletes the folder
 * and everything in it.
 */
#include "AssetWorkspace.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

void putLittleEndian(std::vector<char>& bytes, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string assetSourceDir() {
    // An empty variable counts as unset, so TARVOLUNE_ASSET_DIR= falls back to the project's
    // folder.
    const char* chosen = std::getenv("TARVOLUNE_ASSET_DIR");
    return chosen && *chosen ? chosen : TARVOLUNE_ASSET_DIR;
}

AssetWorkspace::AssetWorkspace() {
    char pattern[] = "/tmp/tarvolune-proof-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    for (const auto& entry : fs::directory_iterator(assetSourceDir())) {
        // Subfolders and other entries that are not regular files are left out of the copy.
        if (entry.is_regular_file()) fs::copy_file(entry.path(), path_ / entry.path().filename());
    }
}

AssetWorkspace::~AssetWorkspace() {
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::size_t AssetWorkspace::sizeOf(const std::string& name) const { return fs::file_size(file(name)); }

void AssetWorkspace::remove(const std::string& name) const { fs::remove(file(name)); }

void AssetWorkspace::truncate(const std::string& name, std::size_t bytes) const { fs::resize_file(file(name), bytes); }

void AssetWorkspace::overwrite(const std::string& name, const std::string& content) const {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out << content;
}

void AssetWorkspace::writeTinyBmp(const std::string& name, int width, int height) const {
    // BMP rows are padded to a multiple of four bytes: width 5 gives 15 bytes rounded up to 16,
    // while width 4 stays at 12.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(height);
    std::vector<char> bytes = {'B', 'M'};
    putLittleEndian(bytes, 54 + pixelBytes, 4);
    putLittleEndian(bytes, 0, 4);
    // Pixel data begins after the 14-byte file header and the 40-byte info header, 54 bytes in.
    putLittleEndian(bytes, 54, 4);
    putLittleEndian(bytes, 40, 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(height), 4);
    putLittleEndian(bytes, 1, 2);
    putLittleEndian(bytes, 24, 2);
    for (int field = 0; field < 6; ++field) putLittleEndian(bytes, 0, 4);
    // Every byte is 0x80, padding included, so all three channels of each pixel hold the same
    // grey.
    bytes.insert(bytes.end(), pixelBytes, static_cast<char>(0x80));
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
