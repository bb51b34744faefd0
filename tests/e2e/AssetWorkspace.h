// A private copy of the game's asset folder for one end-to-end run, in a
// temporary folder removed with everything in it afterwards, with ways to
// take a file away or damage it the way disks, downloads and editors do.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// The asset folder the end-to-end tests copy: TARVOLUNE_ASSET_DIR from the
// environment when set (to try another set of files), else the project's.
std::string assetSourceDir();

class AssetWorkspace {
public:
    AssetWorkspace();
    ~AssetWorkspace();
    AssetWorkspace(const AssetWorkspace&) = delete;
    AssetWorkspace& operator=(const AssetWorkspace&) = delete;

    std::string path() const { return path_.string(); }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }
    std::size_t sizeOf(const std::string& name) const;

    void remove(const std::string& name) const;
    // Keeps the first `bytes` bytes of the file.
    void truncate(const std::string& name, std::size_t bytes) const;
    // Replaces the file's content with `content`.
    void overwrite(const std::string& name, const std::string& content) const;
    // Replaces the file with a valid 24-bit BMP of `width` x `height` grey
    // pixels.
    void writeTinyBmp(const std::string& name, int width, int height) const;

private:
    std::filesystem::path path_;
};
