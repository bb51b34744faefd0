/*
 * Times the game's start-up by starting this same binary again in its child mode. The child goes
 * through the game's start-up steps in order and writes one "phase nanoseconds" line per finished
 * step to a pipe. The parent reads the pipe to end of file, reaps the child, and turns each
 * reading into milliseconds since its own timestamp taken just before fork. It then takes the
 * median per phase. Both sides use the same monotonic clock, so their readings can be compared.
 */
#include "StartupTime.h"

#include "GameObjects.h"
#include "Measurement.h"
#include "MediaSession.h"
#include "PlayLoop.h"
#include "SoundEffects.h"
#include "ZRSplashScreen.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The parent matches report lines to phases by position, not by name, so this order must match the
// order of the child's writes. A run counts only with exactly seven lines.
const std::vector<const char*> kPhases = {"main", "media", "sounds", "window", "title", "objects", "play"};

// One pass of the title as runTitleScreen makes it, less the poll and the
// 10 ms pause: drop what is queued, draw the picture, present it.
void presentFirstTitleFrame(const ZRSplashScreen& splash) {
    // Drops every queued event without acting on any.
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_Surface* screen = SDL_GetVideoSurface();
    SDL_Rect source = splash.sourceRect;
    SDL_BlitSurface(splash.picture.get(), &source, screen, nullptr);
    SDL_Flip(screen);
}

// Runs in the forked child. The working folder becomes the asset folder, so assets load by
// relative path. Exit 126 or 127 tells a chdir failure from an exec failure.
[[noreturn]] void execChild(const std::string& selfPath, const std::string& assetDir, int reportFd, int bitsPerPixel) {
    if (chdir(assetDir.c_str()) != 0) _exit(126);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string fd = std::to_string(reportFd);
    const std::string depth = std::to_string(bitsPerPixel);
    execl(selfPath.c_str(), selfPath.c_str(), kStartupChildFlag, fd.c_str(), depth.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

std::string readAll(int fd) {
    std::string text;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(got));
    return text;
}

}  // namespace

int runStartupChild(long long mainEnteredNs, int reportFd, int bitsPerPixel) {
    // The "main" line carries the time taken on entry to main, before argument handling.
    const auto phaseEnded = [reportFd](const char* phase) { dprintf(reportFd, "%s %lld\n", phase, static_cast<long long>(monotonicNs())); };
    dprintf(reportFd, "main %lld\n", mainEnteredNs);
    try {
        MediaSession media;
        // Returning here leaves only one line in the report, so the parent counts the run as
        // failed.
        if (!media.openAudio()) return 1;
        phaseEnded("media");
        const SoundEffects sounds = loadSoundEffects();
        phaseEnded("sounds");
        media.openScreen(bitsPerPixel);
        phaseEnded("window");
        ZRSplashScreen splash;
        loadTitlePicture(splash);
        presentFirstTitleFrame(splash);
        phaseEnded("title");
        std::unique_ptr<GameObjects> objects = buildGameObjects();
        phaseEnded("objects");
        PlayLoop loop(*objects, sounds, startScoreClock());
        loop.runFrame();
        phaseEnded("play");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup child: %s\n", error.what());
        return 1;
    }
}

StartupFigures measureStartup(const std::string& selfPath, const std::string& assetDir, int bitsPerPixel, int runs) {
    std::vector<std::vector<double>> endsByPhase(kPhases.size());
    StartupFigures figures;
    for (int run = 0; run < runs; ++run) {
        int pipeFds[2];
        // A failed pipe stops all remaining runs, and they are not counted in failedRuns.
        if (pipe(pipeFds) != 0) break;
        const long long started = monotonicNs();
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeFds[0]);
            execChild(selfPath, assetDir, pipeFds[1], bitsPerPixel);
        }
        // The parent must close its write end, or readAll would never see end of file.
        close(pipeFds[1]);
        std::istringstream report(readAll(pipeFds[0]));
        close(pipeFds[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        std::vector<std::pair<std::string, double>> ends;
        std::string phase;
        long long endedNs = 0;
        while (report >> phase >> endedNs) ends.emplace_back(phase, static_cast<double>(endedNs - started) / 1e6);
        // A run counts as failed on a signal, a nonzero exit, or a wrong number of lines.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || ends.size() != kPhases.size()) {
            ++figures.failedRuns;
            continue;
        }
        for (size_t i = 0; i < ends.size(); ++i) endsByPhase[i].push_back(ends[i].second);
    }
    // With no successful run, each median, toTitleMs and toPlayMs are 0.
    for (size_t i = 0; i < kPhases.size(); ++i) {
        figures.phaseEndsMs.emplace_back(kPhases[i], median(endsByPhase[i]));
        if (kPhases[i] == std::string("title")) figures.toTitleMs = figures.phaseEndsMs.back().second;
        if (kPhases[i] == std::string("play")) figures.toPlayMs = figures.phaseEndsMs.back().second;
    }
    return figures;
}
