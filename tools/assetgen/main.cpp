// tarvolune-assets: writes every picture, sound and font file of the game
// into the folder named by its one argument.
#include "AssetFiles.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    // Exit code 2 marks a usage error, while 1 marks a failure to build or write.
    if (argc != 2) {
        std::cerr << "usage: tarvolune-assets OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder(argv[1]);
        // An existing folder is fine; files in it with the same names are truncated and replaced.
        std::filesystem::create_directories(folder);
        for (const AssetFile& file : buildAllAssets()) {
            std::ofstream out(folder / file.name, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
            // Checking after the write catches both failing to open and failing to write. Files
            // written before the failure stay on disk.
            if (!out) {
                std::cerr << "tarvolune-assets: cannot write " << (folder / file.name).string() << "\n";
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "tarvolune-assets: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
