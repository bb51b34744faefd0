#include "TerminalRescue.h"

#include <csignal>

namespace {

// Signals that end the program by default. Those SDL (or anyone) already
// handles are left to their handler.
constexpr int fatalSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGABRT, SIGFPE,
                                SIGSEGV, SIGBUS, SIGPIPE, SIGTERM, SIGXCPU, SIGXFSZ};
constexpr int fatalSignalCount = sizeof fatalSignals / sizeof fatalSignals[0];

// Read by the handler, so plain data written before `armed` is set.
volatile sig_atomic_t armed = 0;
int rescueFd = -1;
termios rescueSettings;
bool taken[fatalSignalCount];

extern "C" void restoreAndDie(int signal)
{
    if (armed) {
        // tcsetattr is async-signal-safe; TCSANOW because waiting for output
        // to drain could hang on a terminal that is going away.
        tcsetattr(rescueFd, TCSANOW, &rescueSettings);
    }
    // SA_RESETHAND gave the signal its default action back; it is blocked
    // until this handler returns, then it ends the program as it would have.
    raise(signal);
}

}  // namespace

namespace TerminalRescue {

void arm(int fd, const termios& settings)
{
    armed = 0;
    rescueFd = fd;
    rescueSettings = settings;
    armed = 1;

    for (int i = 0; i < fatalSignalCount; ++i) {
        if (taken[i]) {
            continue;
        }
        struct sigaction current;
        if (sigaction(fatalSignals[i], nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
            continue;
        }
        struct sigaction rescue {};
        rescue.sa_handler = restoreAndDie;
        sigemptyset(&rescue.sa_mask);
        rescue.sa_flags = SA_RESETHAND;
        taken[i] = sigaction(fatalSignals[i], &rescue, nullptr) == 0;
    }
}

void disarm()
{
    armed = 0;
    for (int i = 0; i < fatalSignalCount; ++i) {
        if (!taken[i]) {
            continue;
        }
        struct sigaction current;
        // A handler installed after ours is someone else's; leave it.
        if (sigaction(fatalSignals[i], nullptr, &current) == 0 && current.sa_handler == restoreAndDie) {
            signal(fatalSignals[i], SIG_DFL);
        }
        taken[i] = false;
    }
}

bool isArmed()
{
    return armed != 0;
}

}  // namespace TerminalRescue
