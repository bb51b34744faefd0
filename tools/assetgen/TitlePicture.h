// "opening2.bmp": the 320x240 title picture. The night city as the player
// will defend it, rocks already falling, the name "Tarvolune" across the sky
// and the invitation to press a key or button.
#pragma once

#include "Canvas.h"
#include "TextRenderer.h"

Canvas drawTitlePicture(const TextRenderer& text);
