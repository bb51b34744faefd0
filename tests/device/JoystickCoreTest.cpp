// The joystick calls the device hook answers in SDL's place.
#include "FakeGpioDevice.h"
#include "HeadlessVideo.h"
#include "JoystickCore.h"
#include "QueuedEvents.h"
#include "SdlEventSink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class JoystickCoreTest : public testing::Test {
protected:
    // Every test starts with joystick events on, since one test here turns them off part way
    // through.
    void SetUp() override { SDL_JoystickEventState(SDL_ENABLE); }

    // Standard output is captured only around start and the first open, so `started` holds exactly
    // what those two print.
    SDL_Joystick* startAndOpen()
    {
        testing::internal::CaptureStdout();
        core.start();
        SDL_Joystick* joystick = core.open(0);
        started = testing::internal::GetCapturedStdout();
        return joystick;
    }

    HeadlessVideo video;
    SdlEventSink sink;
    FakeGpioDevice device;
    // Members are built in declaration order, so sink and device exist before core is given them.
    JoystickCore core{sink, device.path()};
    std::string started;
};

TEST_F(JoystickCoreTest, OneJoystickNamedOnlyOnceStarted)
{
    // Before start, count already answers 1, but name and open answer null.
    EXPECT_EQ(core.count(), 1);
    EXPECT_EQ(core.name(0), nullptr);
    EXPECT_EQ(core.open(0), nullptr);

    ASSERT_NE(startAndOpen(), nullptr);
    EXPECT_EQ(started, "SDL_SYS_JoystickInit\n");
    EXPECT_STREQ(core.name(0), "KIV Joy");
    EXPECT_EQ(core.name(1), nullptr);
    EXPECT_EQ(core.open(1), nullptr);

    core.stop();
    EXPECT_EQ(core.count(), 1);
    EXPECT_FALSE(core.isOpen(0));
}

TEST_F(JoystickCoreTest, OpensShareTheDeviceUntilTheLastClose)
{
    SDL_Joystick* first = startAndOpen();
    SDL_Joystick* second = core.open(0);
    ASSERT_NE(first, nullptr);
    // A second open returns the same handle. The device stays open until both handles are closed.
    EXPECT_EQ(second, first);
    EXPECT_EQ(core.buttonCount(first), 19);

    core.close(first);
    EXPECT_TRUE(core.isOpen(0));
    core.close(second);
    EXPECT_FALSE(core.isOpen(0));
    // With no handle left open, a word written to the device and pumped posts nothing.
    device.writeWord(0x400);
    core.pump();
    EXPECT_TRUE(takeQueuedEvents().empty());
}

// SDL's pump leaves its joysticks alone while every joystick event type is
// off; the word must then stay unread, not be read and thrown away.
TEST_F(JoystickCoreTest, DeviceIsReadOnlyWhileJoystickEventsAreOn)
{
    ASSERT_NE(startAndOpen(), nullptr);
    SDL_JoystickEventState(SDL_IGNORE);
    device.writeWord(0x400);
    core.pump();
    SDL_JoystickEventState(SDL_ENABLE);
    EXPECT_TRUE(takeQueuedEvents().empty());
    core.pump();
    EXPECT_EQ(takeQueuedEvents(), std::vector<std::string>{"down 10"});
}

TEST_F(JoystickCoreTest, ButtonStatesFollowTheLastRead)
{
    SDL_Joystick* joystick = startAndOpen();
    device.writeWord(0x80400);
    core.pump();
    EXPECT_EQ(core.button(joystick, 10), SDL_PRESSED);
    EXPECT_EQ(core.button(joystick, 11), SDL_RELEASED);
    // 0x80400 sets bits 10 and 19. With 19 buttons, numbered 0 to 18, button 19 reads as 0 even
    // though its bit is set.
    EXPECT_EQ(core.button(joystick, 19), 0);
}

TEST_F(JoystickCoreTest, MissingDeviceLeavesNoJoystickOpen)
{
    JoystickCore missing(sink, device.missingPath());
    missing.start();
    testing::internal::CaptureStdout();
    EXPECT_EQ(missing.open(0), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GPIO OPEN FAIL\n");
    EXPECT_FALSE(missing.isOpen(0));
    // count stays 1 even though the device could not be opened.
    EXPECT_EQ(missing.count(), 1);
}

}  // namespace
