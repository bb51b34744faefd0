// "person.bmp": 4 frames of 8x12 on a white key, a townsperson running in
// panic, arms waving, as a four-step cycle. Seen from the front, so the
// same frames serve people fleeing left and right. The game starts them 10
// pixels above the bottom edge, so the figure stands in rows 0..9 and the
// two rows below stay empty.
#pragma once

#include "Canvas.h"

constexpr int personFrameWidth = 8;
constexpr int personFrameHeight = 12;
constexpr int personFrameCount = 4;

Canvas drawPersonSheet();
