// Time from process start to the first title frame and to the first frame
// of play, without the title's wait for a key. A fresh process (this
// program, started again with kStartupChildFlag) runs the game's own
// start-up phases in the game's order -- media start-up, sounds, window,
// title picture and one title pass, game objects, one frame of play -- and
// reports on a pipe when each phase ended; the parent took the time just
// before it started the child. Both read CLOCK_MONOTONIC.
#pragma once

#include <string>
#include <utility>
#include <vector>

constexpr char kStartupChildFlag[] = "--startup-child";

struct StartupFigures {
    double toTitleMs = 0;  // median, process start to the first title frame
    double toPlayMs = 0;   // median, process start to the first play frame
    // Median time from process start to the end of each phase, in order:
    // "main" (loaded and in main), "media" (SDL and the mixer started),
    // "sounds", "window", "title" (first title frame presented), "objects"
    // (every game object built), "play" (first play frame presented).
    std::vector<std::pair<std::string, double>> phaseEndsMs;
    int failedRuns = 0;
};

// `runs` fresh processes on the dummy drivers in `assetDir`; `bitsPerPixel`
// 0 opens the window as the game does (the display's depth: 8 bits on the
// dummy driver), otherwise at that depth.
StartupFigures measureStartup(const std::string& selfPath, const std::string& assetDir, int bitsPerPixel, int runs);

// The child's side, entered at `mainEnteredNs`: runs the phases and writes
// one line "PHASE NS" for each to `reportFd`; answers the process's exit
// status.
int runStartupChild(long long mainEnteredNs, int reportFd, int bitsPerPixel);
