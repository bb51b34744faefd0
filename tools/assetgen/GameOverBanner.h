// "gameover.bmp": one 300x80 frame on a black key. The game draws it at
// (10, 30), so it spans y = 30..109 and ends above the line y = 120 where
// "Your time: " and the final time are written.
#pragma once

#include "Canvas.h"
#include "TextRenderer.h"

constexpr int gameOverWidth = 300;
constexpr int gameOverHeight = 80;

Canvas drawGameOverBanner(const TextRenderer& text);
