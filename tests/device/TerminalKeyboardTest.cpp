// The terminal keyboard over a pseudo-terminal, posting into SDL's real
// queue.
#include "HeadlessVideo.h"
#include "PseudoTerminal.h"
#include "QueuedEvents.h"
#include "SdlEventSink.h"
#include "TerminalKeyboard.h"
#include "TerminalSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <poll.h>
#include <signal.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The settings of a terminal before a game starts: cooked, plus every input
// flag the keyboard must clear and two it must keep.
termios playerSettings(const termios& found)
{
    termios settings = found;
    settings.c_iflag |= ISTRIP | IGNCR | ICRNL | INLCR | IXOFF | IXON | BRKINT | IMAXBEL;
    settings.c_lflag |= ICANON | ECHO | ISIG | IEXTEN;
    settings.c_cc[VMIN] = 4;
    settings.c_cc[VTIME] = 7;
    return settings;
}

class TerminalKeyboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        original = playerSettings(terminal.settings());
        terminal.apply(original);
    }

    void start()
    {
        ASSERT_GE(keyboard.openKeyboard(), 0);
        ASSERT_GE(keyboard.enterTerminalMode(), 0);
    }

    // Types `bytes` as one read's worth and runs one pump.
    int typeAndPump(const std::string& bytes)
    {
        terminal.type(bytes);
        EXPECT_TRUE(terminal.waitForInput(int(bytes.size())));
        return keyboard.pumpConsoleEvents();
    }

    HeadlessVideo video;
    PseudoTerminal terminal;
    termios original{};
    SdlEventSink sink;
    TerminalKeyboard keyboard{sink, terminal.slavePath()};
};

struct TypedCase {
    const char* name;
    std::string typed;
    std::vector<std::string> events;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const TypedCase& value, std::ostream* out)
{
    *out << value.name;
}

class TerminalKeyboardTyping : public TerminalKeyboardTest,
                               public testing::WithParamInterface<TypedCase> {
};

TEST_P(TerminalKeyboardTyping, PostsPressesOnly)
{
    start();
    typeAndPump(GetParam().typed);
    EXPECT_EQ(takeQueuedEvents(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Device, TerminalKeyboardTyping,
    testing::Values(TypedCase{"LetterQ", "q", {"key 113/113"}},
                    TypedCase{"UpperCaseHasNoSymbol", "Q", {"key 0/81"}},
                    TypedCase{"Escape", "\x1b", {"key 27/27"}},
                    TypedCase{"Delete", "\x7f", {"key 127/127"}},
                    TypedCase{"BraceHasNoSymbol", "{", {"key 0/123"}},
                    TypedCase{"TopBitIsIgnored", "\xf1", {"key 113/113"}},
                    TypedCase{"CtrlCIsAQuitRequest", "\x03", {"quit"}},
                    TypedCase{"TwoBytesAreTwoPressesInOrder", "ab", {"key 97/97", "key 98/98"}},
                    TypedCase{"CursorKeySequenceIsDropped", "\x1b[A", {}},
                    TypedCase{"ThreeBytesAreDropped", "abc", {}}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// The key stays "held" for good, which must not swallow the next press.
TEST_F(TerminalKeyboardTest, SameKeyAgainIsAnotherPress)
{
    start();
    EXPECT_EQ(typeAndPump("q"), 1);
    EXPECT_EQ(typeAndPump("q"), 1);
    EXPECT_EQ(takeQueuedEvents(), (std::vector<std::string>{"key 113/113", "key 113/113"}));
}

TEST_F(TerminalKeyboardTest, CharacterModeClearsExactlyTheListedSettings)
{
    start();
    termios applied = terminal.settings();
    EXPECT_EQ(applied.c_iflag, original.c_iflag & ~(ISTRIP | IGNCR | ICRNL | INLCR | IXOFF | IXON));
    EXPECT_EQ(applied.c_lflag, 0u);
    EXPECT_EQ(applied.c_cc[VMIN], 1);
    EXPECT_EQ(applied.c_cc[VTIME], 0);
    EXPECT_EQ(applied.c_oflag, original.c_oflag);
    EXPECT_EQ(applied.c_cflag, original.c_cflag);
}

TEST_F(TerminalKeyboardTest, InputTypedBeforeTheModeSetIsDiscarded)
{
    ASSERT_GE(keyboard.openKeyboard(), 0);
    // The player's settings ignore carriage returns and turn newlines into
    // them; end-of-file is what completes the line "q" here.
    terminal.type("q\x04");
    ASSERT_TRUE(terminal.waitForInput(1));
    ASSERT_GE(keyboard.enterTerminalMode(), 0);
    EXPECT_EQ(keyboard.pumpConsoleEvents(), 0);
    EXPECT_TRUE(takeQueuedEvents().empty());
}

TEST_F(TerminalKeyboardTest, FullQueueDropsPressesWithoutCountingThem)
{
    start();
    SDL_Event filler{};
    filler.type = SDL_USEREVENT;
    int queued = 0;
    while (SDL_PushEvent(&filler) == 0) {
        ++queued;
    }
    EXPECT_EQ(typeAndPump("ab"), 0);
    EXPECT_EQ(takeQueuedEvents(), std::vector<std::string>(queued, "type 24"));
}

TEST_F(TerminalKeyboardTest, TerminalThatIsNotATerminalFailsTheModeSet)
{
    TerminalKeyboard notATerminal(sink, "/dev/null");
    ASSERT_GE(notATerminal.openKeyboard(), 0);
    EXPECT_EQ(notATerminal.enterTerminalMode(), -1);
    EXPECT_STREQ(SDL_GetError(), "Unable to get terminal attributes");
    EXPECT_EQ(notATerminal.fd(), -1);
}

// How the keyboard's life went before it ended; the terminal must come back
// as the player had it every time.
struct LifeCase {
    const char* name;
    int modeSets;
    bool closedExplicitly;
};

void PrintTo(const LifeCase& value, std::ostream* out)
{
    *out << value.name;
}

class TerminalKeyboardLife : public TerminalKeyboardTest,
                             public testing::WithParamInterface<LifeCase> {
};

TEST_P(TerminalKeyboardLife, HandsTheTerminalBackAsFound)
{
    {
        TerminalKeyboard life(sink, terminal.slavePath());
        ASSERT_GE(life.openKeyboard(), 0);
        for (int i = 0; i < GetParam().modeSets; ++i) {
            ASSERT_GE(life.enterTerminalMode(), 0);
        }
        if (GetParam().closedExplicitly) {
            life.closeKeyboard();
        }
    }
    EXPECT_EQ(describeSettings(terminal.settings()), describeSettings(original));
}

INSTANTIATE_TEST_SUITE_P(
    Device, TerminalKeyboardLife,
    testing::Values(LifeCase{"OneModeSet", 1, true},
                    LifeCase{"SecondModeSetKeepsThePlayersSettings", 2, true},
                    LifeCase{"ClosedBeforeAnyModeSet", 0, true},
                    LifeCase{"DestroyedWithoutClosing", 1, false}),
    [](const testing::TestParamInfo<LifeCase>& info) { return std::string(info.param.name); });

// Ctrl-C on the controlling terminal would interrupt the game if signal
// characters were still on; it must reach the game as a quit request.
TEST(TerminalKeyboardOnControllingTerminal, CtrlCIsAQuitAndNoInterrupt)
{
    PseudoTerminal terminal;
    TerminalSession child(terminal);
    child.run([]() {
        HeadlessVideo video;
        // SDL would turn SIGINT into a quit as well; the default action makes
        // an interrupt visible as the child's death.
        signal(SIGINT, SIG_DFL);
        SdlEventSink sink;
        TerminalKeyboard keyboard(sink);
        if (keyboard.openKeyboard() < 0 || keyboard.enterTerminalMode() < 0) {
            return 2;
        }
        std::puts("ready");
        std::fflush(stdout);
        pollfd input{keyboard.fd(), POLLIN, 0};
        if (poll(&input, 1, 5000) != 1) {
            return 3;
        }
        keyboard.pumpConsoleEvents();
        std::vector<std::string> events = takeQueuedEvents();
        return events == std::vector<std::string>{"quit"} ? 0 : 4;
    });
    ASSERT_TRUE(child.waitForOutput("ready", 5000)) << child.output();
    terminal.type("\x03");
    ChildEnd end = child.waitForEnd(5000);
    ASSERT_TRUE(end.finished);
    EXPECT_FALSE(end.signalled) << "signal " << end.code;
    EXPECT_EQ(end.code, 0) << child.output();
}

}  // namespace
