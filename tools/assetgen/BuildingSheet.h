// "building.bmp": 8 frames of 20x40 on a white key. Frame 0 is the standing
// building with lit windows; frames 1..7 loop as its burning ruin, fire and
// smoke rising and the loop closing seamlessly from frame 7 back to 1.
#pragma once

#include "Canvas.h"

constexpr int buildingFrameWidth = 20;
constexpr int buildingFrameHeight = 40;
constexpr int buildingFrameCount = 8;

Canvas drawBuildingSheet();

// Frame 0 alone, for the title picture's skyline.
Canvas drawStandingBuilding();
