// The cost of one frame of play in a busy scene, against its floor: the
// same blits made straight with SDL and nothing else. In-process, on the
// dummy video driver at 32 bits per pixel; the clock is the engine's clock
// seam, moved 1000/60 ms a frame by hand so that motion and animation steps
// happen as in paced play.
#pragma once

#include <string>

struct FrameCostFigures {
    double gameNs = 0;   // median ns for one PlayLoop::runFrame
    double floorNs = 0;  // median ns for the same blits and flip alone
    int blitsPerFrame = 0;
    int membersInUse = 0;  // after the timing: 52 when the scene stayed whole
};

// Needs the asset folder; `runs` timed runs of `framesPerRun` frames each,
// game and floor taking turns. Throws std::runtime_error when SDL or the
// assets cannot be set up.
FrameCostFigures measureFrameCost(const std::string& assetDir, int runs, int framesPerRun);
