// The game's three sound effects, synthesized: "zing.wav" when a gun fires,
// "exploderock.wav" when a shot breaks a rock, "explodebldg.wav" when a rock
// brings a building down. All 22050 Hz, 16-bit, stereo.
#pragma once

#include "WavWriter.h"

// A short laser shot: a bright tone sweeping down, with a fizz at its start.
StereoPcm makeZing();
// A short, crisp burst: a crack of bright noise over a small thump.
StereoPcm makeRockExplosion();
// A long, heavy explosion: a deep boom, a roar that rumbles away and debris
// falling for a second after.
StereoPcm makeBuildingExplosion();
