/*
 * Implements the helpers the sprite tests share. It packs sheet coordinates into colours and
 * unpacks them, makes a temporary folder with mkdtemp and removes it with its contents on
 * destruction, writes sheets into that folder and clears the screen. It also moves a sprite to a
 * fractional position through one motion step.
 */
#include "SpriteTestKit.h"

#include <cstdlib>
#include <filesystem>

Uint32 coordinateColour(int x, int y) {
    // Sets bit 23, puts x in bits 11 to 22 and y in bits 0 to 10. For example, (3, 5) gives
    // 0x800000 | 0x1800 | 5 = 0x801805.
    return 0x800000u | (static_cast<Uint32>(x) & 0xFFFu) << 11 | (static_cast<Uint32>(y) & 0x7FFu);
}

int sheetXOf(Uint32 colour) { return static_cast<int>((colour >> 11) & 0xFFFu); }
int sheetYOf(Uint32 colour) { return static_cast<int>(colour & 0x7FFu); }

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarvolune-engine-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string SpriteTest::sheet(const std::string& name, int width, int height,
                              Uint32 (*colourOf)(int, int)) {
    std::string path = folder.file(name);
    writeBmp(path.c_str(), width, height, colourOf);
    return path;
}

void SpriteTest::clearScreen() { SDL_FillRect(screen(), nullptr, 0); }

void placeAt(ZRSprite& sprite, float x, float y) {
    sprite.setPosition(0, 0);
    sprite.setVelocity(x, y);
    sprite.move();
    sprite.setVelocity(0.0f, 0.0f);
}

int shownFrame(const ZRSprite& sprite, int frameWidth) {
    return sheetXOf(rgbAt(sprite.getFrameSurface(), 0, 0)) / frameWidth;
}
