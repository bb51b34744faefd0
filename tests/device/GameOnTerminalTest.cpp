// The device build of the real game on a pseudo-terminal, headless (dummy
// video and audio): its start-up lines, its controls through the terminal
// and the GPIO device, and the player's terminal settings afterwards.
#include "FakeGpioDevice.h"
#include "PseudoTerminal.h"
#include "TerminalSession.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int startUpMs = 20000;
constexpr int actionMs = 20000;

std::vector<EnvironmentChange> headless(std::optional<std::string> gpioDevice)
{
    return {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"},
            {"TARVOLUNE_GPIO_DEVICE", std::move(gpioDevice)}};
}

void pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Repeats `act` every `everyMs` until the game ends or `timeoutMs` passes.
ChildEnd repeatUntilTheEnd(TerminalSession& game, int everyMs, int timeoutMs,
                           const std::function<void()>& act)
{
    for (int waited = 0; waited < timeoutMs; waited += everyMs) {
        act();
        ChildEnd end = game.waitForEnd(everyMs);
        if (end.finished) {
            return end;
        }
    }
    return game.waitForEnd(0);
}

class GameOnTerminal : public testing::Test {
protected:
    void SetUp() override { before = terminal.settings(); }

    void start(std::vector<EnvironmentChange> environment)
    {
        game.runProgram(TARVOLUNE_BINARY, TARVOLUNE_ASSET_DIR, environment);
        ASSERT_TRUE(game.waitForOutput("SDL_SYS_JoystickInit", startUpMs)) << game.output();
    }

    // Keys that mean nothing in play end the title; the pause lets loading
    // finish, so that the next key is read on its own (a read of three
    // bytes or more is dropped).
    void leaveTheTitle()
    {
        for (int i = 0; i < 10; ++i) {
            terminal.type("x");
            pause(100);
        }
        pause(2000);
        ASSERT_TRUE(game.isRunning()) << game.output();
    }

    void expectTerminalAsBefore()
    {
        EXPECT_EQ(describeSettings(terminal.settings()), describeSettings(before));
    }

    PseudoTerminal terminal;
    termios before{};
    TerminalSession game{terminal};
};

TEST_F(GameOnTerminal, WithoutGpioDeviceKeysStillPlay)
{
    if (access(TARVOLUNE_DEFAULT_GPIO_DEVICE, F_OK) == 0) {
        GTEST_SKIP() << TARVOLUNE_DEFAULT_GPIO_DEVICE << " exists on this machine";
    }
    start(headless(std::nullopt));
    ASSERT_TRUE(game.waitForOutput("GPIO OPEN FAIL", startUpMs)) << game.output();
    EXPECT_EQ(game.output().find("SDL_SYS_JoystickInit\r\nGPIO OPEN FAIL\r\n"), 0u) << game.output();

    leaveTheTitle();
    // One q: it ends play only because the title has already ended.
    terminal.type("q");
    ChildEnd end = game.waitForEnd(actionMs);
    ASSERT_TRUE(end.finished) << game.output();
    EXPECT_FALSE(end.signalled) << "signal " << end.code;
    EXPECT_EQ(end.code, 0) << game.output();
    expectTerminalAsBefore();
}

TEST_F(GameOnTerminal, GpioButtonTenFiresAndButtonEightQuits)
{
    FakeGpioDevice device;
    std::string fireLog = device.missingPath() + "-fire.log";
    std::vector<EnvironmentChange> environment = headless(device.path());
    environment.push_back({"LD_PRELOAD", std::string(FIRE_PROBE)});
    environment.push_back({"TARVOLUNE_FIRE_LOG", fireLog});
    // The probe is preloaded ahead of a sanitizer's runtime.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    environment.push_back({"ASAN_OPTIONS", std::string(sanitizerOptions ? sanitizerOptions : "") +
                                               ":verify_asan_link_order=0"});
    start(environment);

    // Each word is one read: button 10 down, then up at the next pump. The
    // first presses end the title; the shot's sound proves a shot in play.
    bool fired = false;
    for (int waited = 0; !fired && waited < actionMs && game.isRunning(); waited += 100) {
        device.writeWord(1u << 10);
        pause(100);
        std::ifstream log(fireLog);
        fired = log.good() && std::string(std::istreambuf_iterator<char>(log), {}).find("fire") == 0;
    }
    EXPECT_TRUE(fired) << game.output();

    ChildEnd end = repeatUntilTheEnd(game, 100, actionMs, [&]() { device.writeWord(1u << 8); });
    ASSERT_TRUE(end.finished) << game.output();
    EXPECT_FALSE(end.signalled) << "signal " << end.code;
    EXPECT_EQ(end.code, 0) << game.output();
    EXPECT_EQ(game.output().find("GPIO OPEN FAIL"), std::string::npos);
    expectTerminalAsBefore();
    std::remove(fireLog.c_str());
}

// SDL turns the signal into a quit request: play ends, the game shuts
// down normally. A request that arrives on the title only ends the title.
TEST_F(GameOnTerminal, TerminateWhilePlayingEndsTheGameNormally)
{
    FakeGpioDevice device;
    start(headless(device.missingPath()));
    leaveTheTitle();
    ChildEnd end = repeatUntilTheEnd(game, 500, actionMs, [&]() { game.signal(SIGTERM); });
    ASSERT_TRUE(end.finished) << game.output();
    EXPECT_FALSE(end.signalled) << "signal " << end.code;
    EXPECT_EQ(end.code, 0) << game.output();
    expectTerminalAsBefore();
}

TEST_F(GameOnTerminal, HangUpWhilePlayingStillHandsTheTerminalBack)
{
    FakeGpioDevice device;
    start(headless(device.missingPath()));
    leaveTheTitle();
    game.signal(SIGHUP);
    ChildEnd end = game.waitForEnd(actionMs);
    ASSERT_TRUE(end.finished) << game.output();
    EXPECT_TRUE(end.signalled);
    EXPECT_EQ(end.code, SIGHUP);
    expectTerminalAsBefore();
}

}  // namespace
