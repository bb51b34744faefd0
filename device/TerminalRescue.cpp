#include "TerminalRescue.h"

#include <csignal>

namespace {

struct Watched {
    int number;
    bool passedOnToHandler;  // false: taken only while it has its default action
};

constexpr Watched watched[] = {
    {SIGINT, false},  {SIGTERM, false}, {SIGHUP, true},  {SIGQUIT, true},
    {SIGILL, true},   {SIGABRT, true},  {SIGFPE, true},  {SIGSEGV, true},
    {SIGBUS, true},   {SIGPIPE, true},  {SIGXCPU, true}, {SIGXFSZ, true},
};
constexpr int watchedCount = sizeof watched / sizeof watched[0];

// Read by the handler: plain data, written before `armed` is set.
volatile sig_atomic_t armed = 0;
int rescueFd = -1;
termios rescueSettings;
bool taken[watchedCount];
struct sigaction previous[watchedCount];

bool isDefault(const struct sigaction& action)
{
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

bool isIgnored(const struct sigaction& action)
{
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

extern "C" void restoreAndPassOn(int number, siginfo_t* info, void* context)
{
    if (armed) {
        // tcsetattr is async-signal-safe; TCSANOW because waiting for output
        // to drain could hang on a terminal that is going away.
        tcsetattr(rescueFd, TCSANOW, &rescueSettings);
    }
    for (int i = 0; i < watchedCount; ++i) {
        if (watched[i].number != number) {
            continue;
        }
        const struct sigaction& before = previous[i];
        if (before.sa_flags & SA_SIGINFO) {
            before.sa_sigaction(number, info, context);
        } else if (before.sa_handler != SIG_DFL && before.sa_handler != SIG_IGN) {
            before.sa_handler(number);
        } else {
            // Blocked until this handler returns, then fatal as it always was.
            signal(number, SIG_DFL);
            raise(number);
        }
        return;
    }
}

bool isOurs(const struct sigaction& action)
{
    return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == restoreAndPassOn;
}

}  // namespace

namespace TerminalRescue {

void arm(int fd, const termios& settings)
{
    armed = 0;
    rescueFd = fd;
    rescueSettings = settings;
    armed = 1;

    for (int i = 0; i < watchedCount; ++i) {
        struct sigaction current;
        if (taken[i] || sigaction(watched[i].number, nullptr, &current) != 0) {
            continue;
        }
        if (isIgnored(current) || (!watched[i].passedOnToHandler && !isDefault(current))) {
            continue;
        }
        previous[i] = current;
        struct sigaction rescue {};
        rescue.sa_sigaction = restoreAndPassOn;
        sigemptyset(&rescue.sa_mask);
        rescue.sa_flags = SA_SIGINFO;
        taken[i] = sigaction(watched[i].number, &rescue, nullptr) == 0;
    }
}

void disarm()
{
    armed = 0;
    for (int i = 0; i < watchedCount; ++i) {
        if (!taken[i]) {
            continue;
        }
        struct sigaction current;
        // A handler installed after ours is someone else's; leave it.
        if (sigaction(watched[i].number, nullptr, &current) == 0 && isOurs(current)) {
            sigaction(watched[i].number, &previous[i], nullptr);
        }
        taken[i] = false;
    }
}

bool isArmed()
{
    return armed != 0;
}

}  // namespace TerminalRescue
