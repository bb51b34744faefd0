#include "Keymap.h"

#include <array>

namespace {

constexpr int keymapSize = 128;

constexpr bool hasOwnSymbol(int code)
{
    switch (code) {
    case 3:   // Ctrl-C, which the keyboard turns into a quit request
    case 8:   // backspace
    case 9:   // tab
    case 12:  // clear
    case 13:  // return
    case 19:  // pause
    case 27:  // escape
    case 127: // delete
        return true;
    default:
        // Space to the at sign, and left bracket to the lower-case letters.
        return (code >= 32 && code <= 64) || (code >= 91 && code <= 122);
    }
}

constexpr std::array<SDLKey, keymapSize> buildKeymap()
{
    std::array<SDLKey, keymapSize> table{};
    for (int code = 0; code < keymapSize; ++code) {
        table[code] = hasOwnSymbol(code) ? SDLKey(code) : SDLK_UNKNOWN;
    }
    return table;
}

constexpr std::array<SDLKey, keymapSize> keymap = buildKeymap();

}  // namespace

SDLKey keySymbolFor(unsigned char byte)
{
    return keymap[byte & 0x7F];
}
