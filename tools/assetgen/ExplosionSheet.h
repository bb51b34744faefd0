// "explode.bmp": 13 frames of 32x32 on a black key. The game plays frames 1
// to 12: a white flash, a fireball that swells through yellow and orange to
// red, then smoke that thins away. Frame 0 is never played and holds the
// first flash. The burst is centred a little up and left of the frame's
// middle, because the game places the frame at a rock's top-left corner or
// at a building's edge.
#pragma once

#include "Canvas.h"

constexpr int explosionFrameSize = 32;
constexpr int explosionFrameCount = 13;

Canvas drawExplosionSheet();
