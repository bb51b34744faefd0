// CPU share and peak memory of a program that presents 60 frames a second:
// the real game in play, and a bare program that only opens the same window
// and audio. Both run as separate processes on the dummy drivers; the
// figures come from /proc.
#pragma once

#include <string>

struct PacedFigures {
    bool valid = false;
    std::string problem;       // why not valid
    double cpuShare = 0;       // CPU time over wall time, 1 = one whole core
    long peakResidentKiB = 0;  // VmHWM at the end of the watch
};

// The real binary in `assetDir`: the title is ended with a quit request (SDL
// turns SIGTERM into one), play is watched for `seconds`, and a second
// request must then end the game with status 0, which shows that it was in
// play all along.
PacedFigures measurePacedGame(const std::string& binary, const std::string& assetDir, double seconds);

// The bare program, watched for `seconds` after the same settling time.
PacedFigures measureBareSession(const std::string& binary, const std::string& assetDir, double seconds);
