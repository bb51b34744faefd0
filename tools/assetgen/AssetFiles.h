// Every file the game reads, by name, with its bytes: the single list the
// generator writes out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct AssetFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

std::vector<AssetFile> buildAllAssets();
