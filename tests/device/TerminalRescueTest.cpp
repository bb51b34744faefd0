// A signal that ends the program while the terminal is in character mode
// must hand the player's settings back first.
#include "PseudoTerminal.h"
#include "SdlEventSink.h"
#include "TerminalKeyboard.h"
#include "TerminalRescue.h"
#include "TerminalSession.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <string.h>
#include <unistd.h>

namespace {

constexpr int notOurs = 77;

// In the child: the keyboard on its controlling terminal, in character mode,
// with the rescue armed. Answers 0 when the terminal really was changed.
int enterCharacterMode(TerminalKeyboard& keyboard)
{
    if (keyboard.openKeyboard() < 0 || keyboard.enterTerminalMode() < 0) {
        return 2;
    }
    termios now;
    if (tcgetattr(keyboard.fd(), &now) != 0 || now.c_lflag != 0) {
        return 3;
    }
    TerminalRescue::arm(keyboard.fd(), keyboard.originalSettings());
    return 0;
}

class TerminalRescueSignals : public testing::TestWithParam<int> {
};

TEST_P(TerminalRescueSignals, RestoreTheTerminalAndStillEndTheProgram)
{
    PseudoTerminal terminal;
    termios before = terminal.settings();
    TerminalSession child(terminal);
    int number = GetParam();
    child.run([number]() {
        struct sigaction found;
        sigaction(number, nullptr, &found);
        if (found.sa_handler != SIG_DFL) {
            return notOurs;  // a sanitizer's handler, say
        }
        SdlEventSink sink;
        TerminalKeyboard keyboard(sink);
        if (int failed = enterCharacterMode(keyboard)) {
            return failed;
        }
        raise(number);
        return 4;
    });
    ChildEnd end = child.waitForEnd(5000);
    ASSERT_TRUE(end.finished);
    if (!end.signalled && end.code == notOurs) {
        GTEST_SKIP() << strsignal(number) << " already has a handler here";
    }
    EXPECT_TRUE(end.signalled) << "exit " << end.code << ": " << child.output();
    EXPECT_EQ(end.code, number);
    EXPECT_EQ(describeSettings(terminal.settings()), describeSettings(before));
}

INSTANTIATE_TEST_SUITE_P(Device, TerminalRescueSignals,
                         testing::Values(SIGHUP, SIGTERM, SIGINT, SIGABRT, SIGPIPE, SIGSEGV),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// Stands in for SDL's parachute: notes whether the terminal was already
// handed back when the signal reached it.
void parachute(int)
{
    termios now;
    tcgetattr(STDIN_FILENO, &now);
    _exit(now.c_lflag != 0 ? 50 : 51);
}

TEST(TerminalRescue, RestoresBeforePassingADeadlySignalOn)
{
    PseudoTerminal terminal;
    termios before = terminal.settings();
    TerminalSession child(terminal);
    child.run([]() {
        signal(SIGSEGV, parachute);
        SdlEventSink sink;
        TerminalKeyboard keyboard(sink);
        if (int failed = enterCharacterMode(keyboard)) {
            return failed;
        }
        raise(SIGSEGV);
        return 4;
    });
    ChildEnd end = child.waitForEnd(5000);
    ASSERT_TRUE(end.finished);
    EXPECT_FALSE(end.signalled);
    EXPECT_EQ(end.code, 50) << child.output();
    EXPECT_EQ(describeSettings(terminal.settings()), describeSettings(before));
}

int quitRequests = 0;

void countQuitRequest(int)
{
    ++quitRequests;
}

// SDL turns SIGTERM into a quit request; the game must keep that, and the
// terminal stays the game's until the game ends.
TEST(TerminalRescue, LeavesHandlersOfOthersInPlace)
{
    PseudoTerminal terminal;
    TerminalSession child(terminal);
    child.run([]() {
        signal(SIGTERM, countQuitRequest);
        SdlEventSink sink;
        TerminalKeyboard keyboard(sink);
        if (int failed = enterCharacterMode(keyboard)) {
            return failed;
        }
        raise(SIGTERM);
        termios now;
        tcgetattr(keyboard.fd(), &now);
        return quitRequests == 1 && now.c_lflag == 0 ? 0 : 5;
    });
    ChildEnd end = child.waitForEnd(5000);
    ASSERT_TRUE(end.finished);
    EXPECT_FALSE(end.signalled);
    EXPECT_EQ(end.code, 0) << child.output();
}

}  // namespace
