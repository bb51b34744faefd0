// Joins equal frames side by side into one sprite sheet and keeps every
// opaque pixel clear of the sheet's colour key, also after the game
// converts the sheet to a 16-bit (RGB565) display.
#pragma once

#include "Canvas.h"

#include <vector>

Canvas joinFrames(const std::vector<Canvas>& frames, Rgb key);

// True when `colour` would become the key's 16-bit pixel value, that is
// when it drops the same low bits as the key on each channel.
bool quantizesToKey(Rgb colour, Rgb key);

// Nudges each non-key pixel that would show as the key on a 16-bit screen
// to the nearest colour that stays opaque there.
void keepClearOfKey(Canvas& sheet, Rgb key);
