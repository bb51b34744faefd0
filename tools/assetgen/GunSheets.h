// "leftgun.bmp" and "rightgun.bmp": 8 frames of 32x32 on a white key. Each
// barrel lies along its gun's line of fire, so the shot leaves along it:
// about 27 degrees above the horizontal to the right for the left gun,
// about 35 degrees to the left for the right gun. The idle loop chases the
// lights on the base and pulses the charge in the barrel's coils.
#pragma once

#include "Canvas.h"

constexpr int gunFrameSize = 32;
constexpr int gunFrameCount = 8;

Canvas drawLeftGunSheet();
Canvas drawRightGunSheet();
