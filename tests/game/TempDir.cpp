#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

TempDir::TempDir() {
    char pattern[] = "/tmp/tarvolune-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) ADD_FAILURE() << "mkdtemp failed";
    path_ = made ? made : "/tmp";
}

TempDir::~TempDir() {
    inside_.reset();
    std::error_code ignored;
    if (path_ != "/tmp") std::filesystem::remove_all(path_, ignored);
}

void TempDir::writeBytes(const std::string& name, size_t size, int fill) const {
    std::ofstream out(file(name), std::ios::binary);
    for (size_t i = 0; i < size; ++i) out.put(static_cast<char>(fill < 0 ? i % 256 : fill));
}

void TempDir::enter() {
    inside_.emplace(path_);
}
