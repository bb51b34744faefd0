// The device input module as the hook drives it: video start-up, mode set,
// pumps and shutdown, with a pseudo-terminal and a FIFO for the devices.
#include "DeviceInput.h"
#include "FakeGpioDevice.h"
#include "HeadlessVideo.h"
#include "PseudoTerminal.h"
#include "QueuedEvents.h"
#include "TerminalRescue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test gets fresh headless video, a pseudo-terminal and a FIFO device. input is declared last
// so its paths exist when it is built, since members initialise in declaration order.
class DeviceInputTest : public testing::Test {
protected:
    HeadlessVideo video;
    PseudoTerminal terminal;
    FakeGpioDevice device;
    DeviceInput input{device.path(), terminal.slavePath()};
};

TEST_F(DeviceInputTest, OnePumpQueuesTheKeyboardBeforeTheButtons)
{
    // Captures stdout around start so whatever it prints stays out of the test output.
    testing::internal::CaptureStdout();
    input.joystick().start();
    testing::internal::GetCapturedStdout();
    SDL_JoystickEventState(SDL_ENABLE);
    ASSERT_NE(input.joystick().open(0), nullptr);
    ASSERT_TRUE(input.startVideo());
    ASSERT_TRUE(input.enterVideoMode());

    // The button word goes in before q is typed, yet one pump must queue the key first.
    // waitForInput makes sure the byte is readable before the pump, and a single pump yields the
    // press without its release.
    device.writeWord(0x400);
    terminal.type("q");
    ASSERT_TRUE(terminal.waitForInput(1));
    input.pump();
    EXPECT_EQ(takeQueuedEvents(), (std::vector<std::string>{"key 113/113", "down 10"}));
}

TEST_F(DeviceInputTest, StopVideoHandsTheTerminalBackAndStandsTheRescueDown)
{
    termios before = terminal.settings();
    ASSERT_TRUE(input.startVideo());
    ASSERT_TRUE(input.enterVideoMode());
    // Entering the mode arms the terminal rescue; stopVideo must both restore the settings and
    // disarm it.
    EXPECT_TRUE(TerminalRescue::isArmed());

    input.stopVideo();
    EXPECT_EQ(describeSettings(terminal.settings()), describeSettings(before));
    EXPECT_FALSE(TerminalRescue::isArmed());
}

TEST_F(DeviceInputTest, WithoutATerminalVideoCannotStart)
{
    // A terminal path that cannot be opened must fail startVideo with that path in SDL's error,
    // and the mode set after it must fail too.
    DeviceInput noTerminal(device.path(), "/nonexistent/tty");
    EXPECT_FALSE(noTerminal.startVideo());
    EXPECT_STREQ(SDL_GetError(), "Unable to open the terminal /nonexistent/tty");
    EXPECT_FALSE(noTerminal.enterVideoMode());
}

}  // namespace
