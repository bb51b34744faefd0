// A temporary folder made for one test and removed with everything in it
// afterwards; optionally the working directory while it lives.
#pragma once

#include "WorkingDirectory.h"

#include <optional>
#include <string>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes `size` bytes, byte i = i % 256 unless `fill` is given.
    void writeBytes(const std::string& name, size_t size, int fill = -1) const;
    void enter();  // chdir into it until destruction

private:
    std::string path_;
    std::optional<WorkingDirectory> inside_;
};
