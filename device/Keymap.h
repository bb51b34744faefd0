// The terminal keyboard's table from character codes (top bit removed) to
// SDL key symbols. SDL's symbols for these keys equal the character codes;
// a code without a key of its own, the upper-case letters among them, maps
// to 0 (no symbol).
#pragma once

#include <SDL.h>

// The symbol of a byte read from the terminal; its top bit is ignored.
SDLKey keySymbolFor(unsigned char byte);
