// Time from process start to the first title frame and to the first frame
// of play, without the title's wait for a key. A fresh process (this
// program, started again with kStartupChildFlag) runs the game's own
// start-up phases in the game's order -- media start-up, sounds, window,
// title picture and one title pass, game objects, one frame of play -- and
// reports on a pipe when each first frame was presented; the parent took the
// time just before it started the child. Both read CLOCK_MONOTONIC.
#pragma once

#include <string>

constexpr char kStartupChildFlag[] = "--startup-child";

struct StartupFigures {
    double toTitleMs = 0;  // median, process start to the first title frame
    double toPlayMs = 0;   // median, process start to the first play frame
    int failedRuns = 0;
};

// `runs` fresh processes on the dummy drivers in `assetDir`; `bitsPerPixel`
// 0 opens the window as the game does (the display's depth: 8 bits on the
// dummy driver), otherwise at that depth.
StartupFigures measureStartup(const std::string& selfPath, const std::string& assetDir, int bitsPerPixel, int runs);

// The child's side: runs the phases, writes "title NS\nplay NS\n" to
// `reportFd`; answers the process's exit status.
int runStartupChild(int reportFd, int bitsPerPixel);
