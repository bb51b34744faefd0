// The hook as the game meets it: this test program is linked like the game,
// with SDL's calls wrapped, and each case runs in a child whose controlling
// terminal is a pseudo-terminal, making the same calls the game makes.
#include "FakeGpioDevice.h"
#include "PseudoTerminal.h"
#include "QueuedEvents.h"
#include "TerminalSession.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <poll.h>
#include <signal.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Exit status a child returns when its case does not apply. The parent turns it into a skip, so it
// must differ from 0, 1 and every code fail() is given here (10 to 42).
constexpr int notOurs = 77;

// Reports on stderr with SDL's last error appended, and returns `code` so a check can end the
// child with that exit status in one statement.
int fail(int code, const char* what)
{
    std::fprintf(stderr, "child: %s (%s)\n", what, SDL_GetError());
    return code;
}

// The game's start-up, headless, with `gpioDevice` as the GPIO device.
// Answers 0 with the terminal in character mode.
int startLikeTheGame(const std::string& gpioDevice, SDL_Joystick** joystick)
{
    // The dummy drivers keep the child headless. The third variable points the joystick backend at
    // the device under test, overwriting any inherited value.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("TARVOLUNE_GPIO_DEVICE", gpioDevice.c_str(), 1);
    // The result is not checked here; the mode set below fails if video did not start.
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
    if (SDL_SetVideoMode(320, 240, 0, 0) == nullptr) {
        return fail(10, "no video mode");
    }
    // Joystick events must be enabled for button presses to reach SDL_PollEvent as events.
    SDL_JoystickEventState(SDL_ENABLE);
    *joystick = SDL_JoystickOpen(0);
    termios now;
    // After the mode set, every local terminal flag must be clear (no echo, no canonical input, no
    // signal keys). Any other value, or a failed read of the settings, ends the child with 11.
    if (tcgetattr(STDIN_FILENO, &now) != 0 || now.c_lflag != 0) {
        return fail(11, "terminal not in character mode");
    }
    return 0;
}

// Events taken through the wrapped SDL_PollEvent, as the game takes them.
std::vector<std::string> pollEvents(size_t count, Uint32 timeoutMs)
{
    std::vector<std::string> events;
    Uint32 start = SDL_GetTicks();
    // Stops at `count` events or after `timeoutMs`. The unsigned tick subtraction stays right
    // across a wrap, and an empty poll sleeps 1 ms instead of spinning.
    while (events.size() < count && SDL_GetTicks() - start < timeoutMs) {
        SDL_Event event;
        if (SDL_PollEvent(&event)) {
            events.push_back(describeEvent(event));
        } else {
            SDL_Delay(1);
        }
    }
    return events;
}

// The child checks that joystick 0 is the GPIO joystick (reopening gives the same handle, 19
// buttons) and prints ready. It then waits until a byte is typed before polling, so the key and
// the button are both pending and their order can be checked.
TEST(DeviceHook, GameCallsReachBothDevicesKeyboardFirst)
{
    PseudoTerminal terminal;
    termios before = terminal.settings();
    FakeGpioDevice device;
    TerminalSession child(terminal);
    child.run([&device]() {
        SDL_Joystick* joystick = nullptr;
        if (int failed = startLikeTheGame(device.path(), &joystick)) {
            return failed;
        }
        if (joystick == nullptr || SDL_JoystickOpen(0) != joystick || SDL_NumJoysticks() != 1 ||
            std::strcmp(SDL_JoystickName(0), "KIV Joy") != 0 ||
            SDL_JoystickNumButtons(joystick) != 19 || SDL_JoystickIndex(joystick) != 0) {
            return fail(20, "joystick 0 is not the GPIO joystick");
        }
        std::puts("ready");
        std::fflush(stdout);
        pollfd typed{STDIN_FILENO, POLLIN, 0};
        if (poll(&typed, 1, 5000) != 1) {
            return fail(21, "nothing typed");
        }
        std::vector<std::string> events = pollEvents(3, 5000);
        if (events != std::vector<std::string>{"key 113/113", "down 10", "up 10"}) {
            std::string got;
            for (const std::string& event : events) {
                got += event + "; ";
            }
            std::fprintf(stderr, "child: events %s\n", got.c_str());
            return 22;
        }
        SDL_Quit();
        return 0;
    });
    // Input is sent only after the child reports ready, so start-up cannot consume it.
    ASSERT_TRUE(child.waitForOutput("ready", 10000)) << child.output();
    // 0x400 sets only bit 10, pressing button 10. The child expects its release to follow with no
    // further word written.
    device.writeWord(0x400);
    terminal.type("q");
    ChildEnd end = child.waitForEnd(10000);
    ASSERT_TRUE(end.finished);
    EXPECT_FALSE(end.signalled) << "signal " << end.code;
    EXPECT_EQ(end.code, 0) << child.output();
    // The backend's start-up line must appear, and the open-failure line must not, because the
    // FIFO path exists.
    EXPECT_NE(child.output().find("SDL_SYS_JoystickInit"), std::string::npos);
    EXPECT_EQ(child.output().find("GPIO OPEN FAIL"), std::string::npos);
    // The pseudo-terminal's settings after the child has ended must equal those read before it
    // started.
    EXPECT_EQ(describeSettings(terminal.settings()), describeSettings(before));
}

// With no controlling terminal (the false passed to run), SDL_Init must return -1 with video left
// uninitialised, and a later mode set must fail with an error naming /dev/tty.
TEST(DeviceHook, WithoutAControllingTerminalVideoDoesNotStart)
{
    PseudoTerminal terminal;
    TerminalSession child(terminal);
    child.run(
        []() {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != -1 ||
                SDL_WasInit(SDL_INIT_VIDEO) != 0) {
                return fail(30, "video started without a terminal");
            }
            if (SDL_SetVideoMode(320, 240, 0, 0) != nullptr ||
                std::strcmp(SDL_GetError(), "Unable to open the terminal /dev/tty") != 0) {
                return fail(31, "a mode was set without a terminal");
            }
            return 0;
        },
        false);
    ChildEnd end = child.waitForEnd(10000);
    ASSERT_TRUE(end.finished);
    EXPECT_FALSE(end.signalled) << "signal " << end.code;
    EXPECT_EQ(end.code, 0) << child.output();
}

// Every way the game can end once the terminal is in character mode.
struct WayOut {
    const char* name;
    // Runs in the child after start-up and ends it one way; when it returns, its value becomes the
    // exit status.
    std::function<int()> leave;
    // What the parent expects from waitForEnd: killed by a signal, and which exit status or signal
    // number.
    bool signalled;
    int code;  // exit status or signal
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const WayOut& value, std::ostream* out)
{
    *out << value.name;
}

// Covers a normal shutdown, exit without SDL_Quit, SIGTERM turned into an SDL quit event, hang-up
// and abort killing the child, and a crash passed through SDL's parachute. The returns after
// raise(SIGHUP) and raise(SIGSEGV) are reached only if the signal did not end the child, and then
// fail the case.
const WayOut waysOut[] = {
    {"Shutdown", []() { SDL_Quit(); return 0; }, false, 0},
    {"ErrorExit", []() -> int { std::exit(1); }, false, 1},
    {"TerminateRequestBecomesAQuit",
     []() {
         raise(SIGTERM);
         if (pollEvents(1, 5000) != std::vector<std::string>{"quit"}) {
             return fail(40, "SIGTERM did not become a quit request");
         }
         SDL_Quit();
         return 0;
     },
     false, 0},
    {"HangUp", []() { raise(SIGHUP); return 41; }, true, SIGHUP},
    {"Abort", []() -> int { std::abort(); }, true, SIGABRT},
    // SDL's parachute shuts SDL down and raises the signal again.
    {"Crash", []() { raise(SIGSEGV); return 42; }, true, SIGSEGV},
};

// Empty fixture so that each WayOut runs as its own named test.
class DeviceHookWayOut : public testing::TestWithParam<WayOut> {
};

TEST_P(DeviceHookWayOut, HandsThePlayersTerminalBack)
{
    PseudoTerminal terminal;
    termios before = terminal.settings();
    FakeGpioDevice device;
    TerminalSession child(terminal);
    const WayOut& way = GetParam();
    child.run([&device, &way]() {
        struct sigaction crash;
        // Reads the current SIGSEGV handler without changing it. A handler already in place means
        // the crash case cannot exercise SDL's own.
        sigaction(SIGSEGV, nullptr, &crash);
        if (std::strcmp(way.name, "Crash") == 0 && crash.sa_handler != SIG_DFL) {
            return notOurs;  // a sanitizer, not SDL, takes the crash
        }
        SDL_Joystick* joystick = nullptr;
        // missingPath gives the backend a GPIO device that does not exist, so these cases run on
        // the keyboard alone.
        if (int failed = startLikeTheGame(device.missingPath(), &joystick)) {
            return failed;
        }
        return way.leave();
    });
    ChildEnd end = child.waitForEnd(10000);
    ASSERT_TRUE(end.finished);
    // Only a plain exit with 77 means the crash case was skipped; a signal numbered 77 is not
    // mistaken for it, because signalled is checked first.
    if (!end.signalled && end.code == notOurs) {
        GTEST_SKIP() << "SIGSEGV is not SDL's to handle here";
    }
    EXPECT_EQ(end.signalled, way.signalled) << child.output();
    EXPECT_EQ(end.code, way.code) << child.output();
    EXPECT_EQ(describeSettings(terminal.settings()), describeSettings(before));
}

// The name lambda makes each test name end with the WayOut name, for example
// Device/DeviceHookWayOut.HandsThePlayersTerminalBack/Crash.
INSTANTIATE_TEST_SUITE_P(Device, DeviceHookWayOut, testing::ValuesIn(waysOut),
                         [](const testing::TestParamInfo<WayOut>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
