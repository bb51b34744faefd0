// Frame pacing: at most 60 frames a second on a fixed grid, no waiting for
// late frames and no catching up.
#include "FramePacer.h"

#include "FakeClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// FramePacer is handed a plain function, so fakeDelay can reach the clock and its record only
// through these globals. The fixture sets and clears them before each test.
FakeClock* clock_ = nullptr;
std::vector<Uint32> delays;

// Records each requested sleep and advances the fake clock by the same amount, so waiting moves
// time on.
void fakeDelay(Uint32 ms) {
    delays.push_back(ms);
    clock_->advance(ms);
}

class FramePacerTest : public ::testing::Test {
protected:
    FramePacerTest() : clock(5000) {
        clock_ = &clock;
        delays.clear();
    }
    FakeClock clock;
};

// Frame n lands at start + n × 1000 / 60 in whole milliseconds: 5016, 5033, and so on up to 7000
// at frame 120. Each slot is counted from the start, not by adding 16 each time, so nothing
// drifts.
TEST_F(FramePacerTest, InstantFramesLandOnTheSixtyHertzGrid) {
    FramePacer pacer(fakeDelay);
    for (int frame = 1; frame <= 120; ++frame) {
        pacer.waitForNextFrame();
        EXPECT_EQ(clock.now(), 5000u + Uint32(frame) * 1000 / 60) << "frame " << frame;
    }
    EXPECT_EQ(clock.now(), 7000u) << "two seconds, no drift";
}

// 10 ms of work into the slot that ends at 5016 leaves 6 ms to wait.
TEST_F(FramePacerTest, WaitsOnlyForTheRestOfTheSlot) {
    FramePacer pacer(fakeDelay);
    clock.advance(10);
    pacer.waitForNextFrame();
    ASSERT_EQ(delays.size(), 1u);
    EXPECT_EQ(delays[0], 6u);
}

// At 5050 the frame is past three slots, so there is no sleep. The next slot is counted from 5050,
// which gives 5066, a wait of 16.
TEST_F(FramePacerTest, LateFrameIsNotWaitedForNorCaughtUp) {
    FramePacer pacer(fakeDelay);
    clock.advance(50);  // three slots' worth
    pacer.waitForNextFrame();
    EXPECT_TRUE(delays.empty());
    EXPECT_EQ(clock.now(), 5050u);
    pacer.waitForNextFrame();
    ASSERT_EQ(delays.size(), 1u);
    EXPECT_EQ(delays[0], 16u) << "the next slot is a whole slot from the late frame";
}

TEST_F(FramePacerTest, FrameEndingExactlyOnTheSlotDoesNotWait) {
    FramePacer pacer(fakeDelay);
    clock.advance(16);
    pacer.waitForNextFrame();
    EXPECT_TRUE(delays.empty());
    pacer.waitForNextFrame();
    EXPECT_EQ(clock.now(), 5033u) << "the grid was kept";
}

// 0xFFFFFFF0 + 16 wraps to 0. The second slot, 33 ms after the start, wraps to 17.
TEST_F(FramePacerTest, ClockWrapAroundIsHarmless) {
    clock.set(0xFFFFFFF0u);
    FramePacer pacer(fakeDelay);
    pacer.waitForNextFrame();
    EXPECT_EQ(clock.now(), 0u) << "16 ms later, across the wrap";
    pacer.waitForNextFrame();
    EXPECT_EQ(clock.now(), 17u);
}

}  // namespace
