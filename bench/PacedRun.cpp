/*
 * Runs the game or the bare program as a child on the dummy drivers and waits until /proc shows it
 * catching SIGTERM. It then lets the child settle and samples its CPU time and peak memory across
 * a timed window. Last it sends SIGTERM and asks for exit status 0. The game gets one extra
 * SIGTERM before the window to leave the title, so the closing one must end play.
 */
#include "PacedRun.h"

#include "ChildProcess.h"
#include "Measurement.h"
#include "ProcessStats.h"

#include <signal.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

// Added to each child's environment, so neither child needs a real display or sound device.
const std::vector<std::string> kDummyDrivers = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
constexpr int kStartTimeoutMs = 10000;
constexpr int kExitTimeoutMs = 3000;
// Long enough for the title to have dropped what was queued before it, and
// for the game objects to be built.
constexpr int kSettleMs = 500;

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A signal sent before SDL installed its handler would kill the program.
bool waitUntilSdlIsUp(const ChildProcess& child) {
    // About 1000 checks, 10 ms apart, before giving up.
    for (int waited = 0; waited < kStartTimeoutMs; waited += 10) {
        if (catchesSignal(child.pid(), SIGTERM)) return true;
        sleepMs(10);
    }
    return false;
}

void watch(const ChildProcess& child, double seconds, PacedFigures& figures) {
    const double cpuBefore = cpuSeconds(child.pid());
    const long long startedNs = monotonicNs();
    sleepMs(static_cast<int>(seconds * 1000));
    const double cpuAfter = cpuSeconds(child.pid());
    const double wallSeconds = static_cast<double>(monotonicNs() - startedNs) / 1e9;
    figures.peakResidentKiB = peakResidentKiB(child.pid());
    figures.cpuShare = (cpuAfter - cpuBefore) / wallSeconds;
}

PacedFigures quitAndCheck(ChildProcess& child, PacedFigures figures) {
    child.signal(SIGTERM);
    int status = -1;
    if (!child.waitFor(kExitTimeoutMs, status) || status != 0) {
        figures.valid = false;
        figures.problem = "did not end with status 0 on a quit request; it was not in play";
        return figures;
    }
    // cpuSeconds and peakResidentKiB return negative values when /proc could not be read.
    figures.valid = figures.cpuShare >= 0 && figures.peakResidentKiB > 0;
    if (!figures.valid) figures.problem = "/proc could not be read";
    return figures;
}

}  // namespace

PacedFigures measurePacedGame(const std::string& binary, const std::string& assetDir, double seconds) {
    ChildProcess game(binary, assetDir, kDummyDrivers);
    PacedFigures figures;
    if (!waitUntilSdlIsUp(game)) {
        figures.problem = "the game did not start";
        return figures;
    }
    sleepMs(kSettleMs);
    game.signal(SIGTERM);
    sleepMs(kSettleMs);
    watch(game, seconds, figures);
    return quitAndCheck(game, figures);
}

PacedFigures measureBareSession(const std::string& binary, const std::string& assetDir, double seconds) {
    ChildProcess bare(binary, assetDir, kDummyDrivers);
    PacedFigures figures;
    if (!waitUntilSdlIsUp(bare)) {
        figures.problem = "the bare program did not start";
        return figures;
    }
    // Twice the settling time, matching the game's two settling sleeps around its title quit.
    sleepMs(2 * kSettleMs);
    watch(bare, seconds, figures);
    return quitAndCheck(bare, figures);
}
