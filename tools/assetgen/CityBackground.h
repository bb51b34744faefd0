// "city.bmp": the 320x240 play background. It leaves the guns' corners and
// the row of twelve building sprites plain, and keeps the time line at the
// top calm so the text reads.
#pragma once

#include "Canvas.h"
#include "NightScene.h"

Canvas drawCityBackground();

// The scene with its moon where the caller wants it, shared with the title
// picture, whose lettering would hide the play background's moon.
Canvas drawEmptyCity(const Moon& moon);
