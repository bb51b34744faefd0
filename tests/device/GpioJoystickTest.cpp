// The GPIO joystick over a FIFO in place of the device, posting into SDL's
// real queue.
#include "FakeGpioDevice.h"
#include "GpioJoystick.h"
#include "HeadlessVideo.h"
#include "QueuedEvents.h"
#include "SdlEventSink.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// What the device delivers to one update: a word, a few bytes, or nothing
// (the read fails).
struct Read {
    // An empty vector writes nothing before the update. Fewer than four bytes makes a short read.
    std::vector<unsigned char> bytes;
};

Read word(Uint32 value)
{
    // Lowest byte first: word(0x401) writes 01 04 00 00, which sets bits 0 and 10.
    return {{Uint8(value), Uint8(value >> 8), Uint8(value >> 16), Uint8(value >> 24)}};
}

const Read nothing{};

struct ReadCase {
    const char* name;
    // Each entry is written to the device and then followed by exactly one update.
    std::vector<Read> reads;  // one update each
    std::vector<std::string> events;
    // The word that lastButtons must report after the final update. In the short-read case, the
    // bytes {0x01, 0x00} give 0x1.
    Uint32 lastWord;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const ReadCase& value, std::ostream* out)
{
    *out << value.name;
}

class GpioJoystickReads : public testing::TestWithParam<ReadCase> {
protected:
    HeadlessVideo video;
    SdlEventSink sink;
    FakeGpioDevice device;
};

TEST_P(GpioJoystickReads, PostTheChangedButtons)
{
    const ReadCase& read = GetParam();
    GpioJoystick joystick(sink, device.path());
    ASSERT_TRUE(joystick.open());
    for (const Read& delivered : read.reads) {
        // For `nothing`, no byte is written, so the update finds no data and its read fails. The
        // failed-read case relies on this to release the held buttons.
        if (!delivered.bytes.empty()) {
            device.writeBytes(delivered.bytes);
        }
        joystick.update();
    }
    // The queue is drained once after all updates, so the case checks the order of events across
    // updates as well.
    EXPECT_EQ(takeQueuedEvents(), read.events);
    EXPECT_EQ(joystick.lastButtons(), read.lastWord);
}

INSTANTIATE_TEST_SUITE_P(
    Device, GpioJoystickReads,
    testing::Values(
        ReadCase{"BitsRisingTogetherPressLowestFirst", {word(0x401)}, {"down 0", "down 10"}, 0x401},
        ReadCase{"HighBitsAreStoredButNeverReported", {word(0xFFF80000)}, {}, 0xFFF80000},
        ReadCase{"ButtonHeldAtOpenIsPressedAtFirstRead", {word(0x100)}, {"down 8"}, 0x100},
        ReadCase{"NothingWhileAStateStays", {word(0x400), word(0x400)}, {"down 10"}, 0x400},
        ReadCase{"FailedReadReleasesHeldButtonsInOrderAndNextReadPressesThem",
                 {word(0xC00), nothing, word(0xC00)},
                 {"down 10", "down 11", "up 10", "up 11", "down 10", "down 11"},
                 0xC00},
        ReadCase{"ShortReadCountsMissingBytesAsZero",
                 {word(0x50000), Read{{0x01, 0x00}}},
                 {"down 16", "down 18", "down 0", "up 16", "up 18"},
                 0x1},
        ReadCase{"ButtonEighteenIsTheLastReported", {word(0xC0000)}, {"down 18"}, 0xC0000}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(GpioJoystick, InitAnnouncesTheDriverAndCountsOneJoystick)
{
    testing::internal::CaptureStdout();
    int count = GpioJoystick::init();
    // CaptureStdout must be started before init, because init announces itself on standard output.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SDL_SYS_JoystickInit\n");
    EXPECT_EQ(count, 1);
    EXPECT_STREQ(GpioJoystick::name(0), "KIV Joy");
}

TEST(GpioJoystick, MissingDeviceSaysSoAndPostsNothing)
{
    HeadlessVideo video;
    SdlEventSink sink;
    FakeGpioDevice device;
    GpioJoystick joystick(sink, device.missingPath());

    testing::internal::CaptureStdout();
    bool opened = joystick.open();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GPIO OPEN FAIL\n");
    EXPECT_FALSE(opened);
    joystick.update();
    EXPECT_TRUE(takeQueuedEvents().empty());
}

}  // namespace
