// Frame selection, the animation timer, looping, counted and one-shot
// sequences and the stack of saved states.
#include <vector>

#include "SpriteTestKit.h"
#include "ZRSprite.h"

namespace {

// Frames lie side by side in each strip, so frame n starts at column n * 8. shownFrame uses this
// width to tell which frame a surface holds.
constexpr int kFrameWidth = 8;

class Animation : public SpriteTest {
protected:
    // A strip of `frames` frames, each kFrameWidth wide.
    std::string strip(int frames) { return sheet("strip.bmp", frames * kFrameWidth, 4); }

    // Steps the clock just past `intervalMs` and runs the timer once; the
    // frame shown afterwards, read from the frame surface itself.
    int stepAfter(ZRSprite& sprite, Uint32 intervalMs) {
        // The extra millisecond puts the clock strictly past the interval.
        clock.advance(intervalMs + 1);
        sprite.updateAnimation();
        EXPECT_EQ(Uint32(shownFrame(sprite, kFrameWidth)), sprite.getFrame())
            << "the frame surface does not follow the index";
        return int(sprite.getFrame());
    }

    std::vector<int> steps(ZRSprite& sprite, Uint32 intervalMs, int count) {
        std::vector<int> shown;
        for (int i = 0; i < count; ++i) shown.push_back(stepAfter(sprite, intervalMs));
        return shown;
    }
};

struct FrameClampCase {
    // The index passed to setFrame.
    Uint32 requested;
    // The index expected from getFrame and on the frame surface.
    Uint32 selected;
};

class FrameClamp : public Animation, public ::testing::WithParamInterface<FrameClampCase> {};

TEST_P(FrameClamp, SelectsTheFrameClampedToTheLast) {
    ZRSprite sprite(strip(8).c_str(), 8);
    sprite.setFrame(GetParam().requested);
    EXPECT_EQ(sprite.getFrame(), GetParam().selected);
    EXPECT_EQ(Uint32(shownFrame(sprite, kFrameWidth)), GetParam().selected);
}

// With eight frames the last index is 7. Both 8 and Uint32(-1), the largest value, clamp to 7.
INSTANTIATE_TEST_SUITE_P(Indices, FrameClamp,
                         ::testing::Values(FrameClampCase{3, 3}, FrameClampCase{7, 7},
                                           FrameClampCase{8, 7},
                                           FrameClampCase{Uint32(-1), 7}));

struct RangeClampCase {
    Uint32 first, last;
    Uint32 expectFirst, expectLast;
};

class RangeClamp : public Animation, public ::testing::WithParamInterface<RangeClampCase> {};

TEST_P(RangeClamp, ClampsTheRangeAndSelectsItsFirstFrame) {
    const RangeClampCase& c = GetParam();
    ZRSprite sprite(strip(8).c_str(), 8);
    // A counted sequence is set first, so the test can see that a new range keeps its interval,
    // its count and a stack top of 1.
    sprite.setAnimation(40, 3);
    sprite.setFrameRange(c.first, c.last);
    EXPECT_EQ(sprite.getFirstFrame(), c.expectFirst);
    EXPECT_EQ(sprite.getLastFrame(), c.expectLast);
    EXPECT_EQ(sprite.getFrame(), c.expectFirst);
    // Nothing else of the running state changes.
    EXPECT_EQ(sprite.getAnimationInterval(), 40u);
    EXPECT_EQ(sprite.getLoopsLeft(), 3);
    EXPECT_EQ(sprite.getAnimationTop(), 1);
}

// A reversed range collapses onto its first frame, so 5, 2 gives 5, 5. A first frame past the end
// clamps to 7 and pulls the last frame up with it. A last frame past the end clamps to 7.
INSTANTIATE_TEST_SUITE_P(Ranges, RangeClamp,
                         ::testing::Values(RangeClampCase{5, 2, 5, 5}, RangeClampCase{9, 3, 7, 7},
                                           RangeClampCase{2, 20, 2, 7},
                                           RangeClampCase{Uint32(-1), 0, 7, 7}));

TEST_F(Animation, SetFrameLeavesRangeAndStackAlone) {
    ZRSprite sprite(strip(8).c_str(), 8);
    sprite.setFrameRange(2, 4);
    sprite.setAnimationInterval(10);
    // setFrame changes only the current frame. The entry saved by setAnimationInterval keeps frame
    // 2.
    sprite.setFrame(6);
    EXPECT_EQ(sprite.getFirstFrame(), 2u);
    EXPECT_EQ(sprite.getLastFrame(), 4u);
    EXPECT_EQ(sprite.getSavedAnimation(0).frame, 2u);
    // The next step goes on from outside the range and ends the pass there.
    EXPECT_EQ(stepAfter(sprite, 10), 2);
}

TEST_F(Animation, LoopingSequenceRunsFirstToLastAndBack) {
    ZRSprite sprite(strip(8).c_str(), 8);
    sprite.setFrameRange(0, 3);
    sprite.setAnimationInterval(100);
    // The sequence starts at frame 0, adds one each step and wraps from 3 back to 0.
    EXPECT_EQ(steps(sprite, 100, 6), (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

TEST_F(Animation, ZeroIntervalStopsOnTheCurrentFrame) {
    ZRSprite sprite(strip(4).c_str(), 4);
    sprite.setAnimationInterval(10);
    // One step moves frame 0 to frame 1 before the timer is stopped.
    stepAfter(sprite, 10);
    sprite.setAnimationInterval(0);
    EXPECT_EQ(steps(sprite, 1000, 3), (std::vector<int>{1, 1, 1}));
    // An interval of zero is still a looping state, so it replaces the stack with one entry.
    EXPECT_EQ(sprite.getAnimationTop(), 0);
    EXPECT_TRUE(sprite.getSavedAnimation(0).loopForever);
}

// A counted sequence runs over a looping one and hands back to it, starting
// from the frame that was current when the looping state was saved.
TEST_F(Animation, CountedSequenceHandsBackToTheStateBelow) {
    ZRSprite sprite(strip(8).c_str(), 8);
    sprite.setFrame(5);
    sprite.setAnimationInterval(100);
    sprite.setFrameRange(2, 4);
    // This pushes a second entry, while entry 0 keeps frame 5, range 0..7 and 100 ms from before
    // setFrameRange.
    sprite.setAnimation(50, 2);
    EXPECT_EQ(sprite.getAnimationTop(), 1);
    // There are two passes over 2..4 starting from frame 2, and the sixth step ends the second
    // pass.
    EXPECT_EQ(steps(sprite, 50, 5), (std::vector<int>{3, 4, 2, 3, 4}));
    // Ending the pass loads entry 0, so frame 5, the full range and looping at 100 ms come back.
    EXPECT_EQ(stepAfter(sprite, 50), 5);
    EXPECT_EQ(sprite.getFirstFrame(), 0u);
    EXPECT_EQ(sprite.getLastFrame(), 7u);
    EXPECT_TRUE(sprite.isLoopingForever());
    EXPECT_EQ(sprite.getAnimationInterval(), 100u);
    EXPECT_EQ(sprite.getAnimationTop(), 0);
    // Back at the restored pace: 50 ms is not enough any more.
    clock.advance(51);
    sprite.updateAnimation();
    EXPECT_EQ(sprite.getFrame(), 5u);
    EXPECT_EQ(stepAfter(sprite, 100), 6);
}

// With nothing below it, the frame after the range is shown for one step and
// the sequence then repeats with loopsLeft counting on below zero.
TEST_F(Animation, CountedSequenceWithNothingBelowKeepsRepeating) {
    ZRSprite sprite(strip(8).c_str(), 8);
    sprite.clearAnimationStack();
    sprite.setFrameRange(0, 2);
    // The stack is emptied first, so when the single pass over 0..2 ends there is no entry to
    // return to.
    sprite.setAnimation(10, 1);
    EXPECT_EQ(steps(sprite, 10, 6), (std::vector<int>{1, 2, 3, 0, 1, 2}));
    EXPECT_EQ(sprite.getAnimationTop(), -1);
    EXPECT_EQ(stepAfter(sprite, 10), 0);
    // loopsLeft started at 1 and keeps dropping as passes end, with nothing to stop it at zero.
    EXPECT_EQ(sprite.getLoopsLeft(), -2);
}

TEST_F(Animation, FullStackOverwritesItsTop) {
    ZRSprite sprite(strip(8).c_str(), 8);
    sprite.setAnimationInterval(100);
    // Entries 1 and 2 take intervals 1 and 2, and the stack fills at top 3. Later pushes overwrite
    // the top, which is left holding 5.
    for (Uint32 i = 1; i <= 5; ++i) sprite.setAnimation(i, 1);
    ASSERT_EQ(sprite.getAnimationTop(), 3);
    EXPECT_EQ(sprite.getSavedAnimation(0).animationInterval, 100u);
    EXPECT_EQ(sprite.getSavedAnimation(1).animationInterval, 1u);
    EXPECT_EQ(sprite.getSavedAnimation(2).animationInterval, 2u);
    EXPECT_EQ(sprite.getSavedAnimation(3).animationInterval, 5u);
}

TEST_F(Animation, LoopingStateReplacesTheWholeStack) {
    ZRSprite sprite(strip(8).c_str(), 8);
    // Two counted sequences raise the top to 2, and setting an interval then drops both.
    sprite.setAnimation(10, 1);
    sprite.setAnimation(20, 1);
    ASSERT_EQ(sprite.getAnimationTop(), 2);
    sprite.setAnimationInterval(100);
    EXPECT_EQ(sprite.getAnimationTop(), 0);
    EXPECT_EQ(sprite.getSavedAnimation(0).animationInterval, 100u);
    EXPECT_TRUE(sprite.getSavedAnimation(0).loopForever);
}

TEST_F(Animation, PopRestoresTheEntryBelowAndKeepsItOnTop) {
    ZRSprite sprite(strip(8).c_str(), 8);
    sprite.setFrameRange(1, 3);
    sprite.setAnimation(30, 2);
    sprite.setFrameRange(4, 6);
    sprite.setAnimation(60, 5);
    // The pop removes entry 2 and loads entry 1, saved by setAnimation(30, 2) with range 1..3,
    // frame 1 and two loops.
    sprite.popAnimation();
    EXPECT_EQ(sprite.getAnimationTop(), 1);
    EXPECT_EQ(sprite.getFrame(), 1u);
    EXPECT_EQ(sprite.getFirstFrame(), 1u);
    EXPECT_EQ(sprite.getLastFrame(), 3u);
    EXPECT_FALSE(sprite.isLoopingForever());
    EXPECT_EQ(sprite.getLoopsLeft(), 2);
    EXPECT_EQ(sprite.getAnimationInterval(), 30u);
}

TEST_F(Animation, PopOnTheLastEntryEmptiesTheStackAndRestoresNothing) {
    ZRSprite sprite(strip(8).c_str(), 8);
    sprite.setFrameRange(2, 5);
    sprite.setAnimationInterval(70);
    // The only entry is removed and the top goes to -1, but the current range, interval and
    // looping stay as they were.
    sprite.popAnimation();
    EXPECT_EQ(sprite.getAnimationTop(), -1);
    // A pop on an empty stack leaves the top at -1.
    sprite.popAnimation();
    EXPECT_EQ(sprite.getAnimationTop(), -1);
    EXPECT_EQ(sprite.getFirstFrame(), 2u);
    EXPECT_EQ(sprite.getLastFrame(), 5u);
    EXPECT_EQ(sprite.getAnimationInterval(), 70u);
    EXPECT_TRUE(sprite.isLoopingForever());
    sprite.setFrame(4);
    // A push after emptying saves the current state, frame 4 included, as entry 0.
    sprite.pushAnimation();
    EXPECT_EQ(sprite.getAnimationTop(), 0);
    EXPECT_EQ(sprite.getSavedAnimation(0).frame, 4u);
}

// An explosion: shown, played once, then hidden and stopped where it is.
TEST_F(Animation, OneShotShowsPlaysHidesAndStops) {
    ZRSprite sprite(strip(13).c_str(), 13);
    // The sprite starts hidden, so the test can see playOnce make it visible.
    sprite.hide();
    sprite.setPosition(30, 40);
    sprite.setVelocity(1.5f, -2.0f);
    sprite.setMoveInterval(20);
    sprite.setAccelerationInterval(25);
    // This plays frames 1 to 12, stepping every 60 ms, for one pass.
    sprite.playOnce(1, 12, 60, 1);
    EXPECT_TRUE(sprite.isVisible());
    EXPECT_TRUE(sprite.isPlayingOnce());
    EXPECT_EQ(sprite.getFrame(), 1u);
    EXPECT_EQ(sprite.getAnimationTop(), 0);
    // Eleven steps reach frame 12 with the sprite still visible, and the twelfth step ends the
    // pass.
    EXPECT_EQ(steps(sprite, 60, 11), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(sprite.isVisible());
    stepAfter(sprite, 60);
    EXPECT_FALSE(sprite.isVisible());
    // A 13-frame strip has no index after 12, so the frame stays at 12.
    EXPECT_EQ(sprite.getFrame(), 12u);
    EXPECT_EQ(sprite.getMoveInterval(), 0u);
    EXPECT_EQ(sprite.getAccelerationInterval(), 0u);
    EXPECT_EQ(sprite.getAnimationInterval(), 0u);
    EXPECT_FALSE(sprite.isPlayingOnce());
    ASSERT_EQ(sprite.getAnimationTop(), 0);
    EXPECT_TRUE(sprite.getSavedAnimation(0).loopForever);
    EXPECT_EQ(sprite.getSavedAnimation(0).animationInterval, 0u);
    // The motion intervals are zeroed, but position and velocity are kept as they were.
    EXPECT_EQ(sprite.getX(), 30);
    EXPECT_EQ(sprite.getY(), 40);
    EXPECT_EQ(sprite.getVelocityX(), 1.5f);
    EXPECT_EQ(sprite.getVelocityY(), -2.0f);
}

TEST_F(Animation, OneShotIndexStaysPastTheRangeWhenThereIsRoom) {
    ZRSprite sprite(strip(8).c_str(), 8);
    // With range 1..3 in an eight-frame strip, the third step ends the pass and leaves index 4,
    // which exists.
    sprite.playOnce(1, 3, 10);
    steps(sprite, 10, 3);
    EXPECT_FALSE(sprite.isVisible());
    EXPECT_EQ(sprite.getFrame(), 4u);
}

struct PassesCase {
    int loops;
    int stepsUntilHidden;
};

class OneShotPasses : public Animation, public ::testing::WithParamInterface<PassesCase> {};

TEST_P(OneShotPasses, PlaysTheGivenPassesZeroCountingAsOne) {
    ZRSprite sprite(strip(8).c_str(), 8);
    sprite.playOnce(2, 4, 10, GetParam().loops);
    // Every step before the last must leave the sprite visible.
    for (int i = 1; i < GetParam().stepsUntilHidden; ++i) {
        stepAfter(sprite, 10);
        ASSERT_TRUE(sprite.isVisible()) << "hidden after step " << i;
    }
    stepAfter(sprite, 10);
    EXPECT_FALSE(sprite.isVisible());
}

// One pass over 2..4 from frame 2 takes three steps, so three passes hide the sprite on the ninth
// step.
INSTANTIATE_TEST_SUITE_P(Passes, OneShotPasses,
                         ::testing::Values(PassesCase{0, 3}, PassesCase{1, 3}, PassesCase{3, 9}));

TEST_F(Animation, RunningOneShotIgnoresPlayOncePushAndPop) {
    ZRSprite sprite(strip(13).c_str(), 13);
    sprite.playOnce(1, 12, 60);
    stepAfter(sprite, 60);
    // While the one-shot runs, none of these calls changes anything: frame 2, range 1..12, 60 ms
    // and one loop remain.
    sprite.playOnce(5, 6, 10, 4);
    sprite.pushAnimation();
    sprite.popAnimation();
    EXPECT_EQ(sprite.getFrame(), 2u);
    EXPECT_EQ(sprite.getFirstFrame(), 1u);
    EXPECT_EQ(sprite.getLastFrame(), 12u);
    EXPECT_EQ(sprite.getAnimationInterval(), 60u);
    EXPECT_EQ(sprite.getLoopsLeft(), 1);
    EXPECT_EQ(sprite.getAnimationTop(), 0);
}

TEST_F(Animation, StoppingARunningOneShotFreezesItForGood) {
    ZRSprite sprite(strip(13).c_str(), 13);
    sprite.playOnce(1, 12, 60);
    stepAfter(sprite, 60);
    // The one-shot flag stays set with the timer stopped, so the pass never ends and later
    // playOnce calls are still ignored.
    sprite.setAnimationInterval(0);
    EXPECT_EQ(steps(sprite, 1000, 2), (std::vector<int>{2, 2}));
    EXPECT_TRUE(sprite.isPlayingOnce());
    EXPECT_TRUE(sprite.isVisible());
    sprite.playOnce(3, 4, 10);
    EXPECT_EQ(sprite.getFrame(), 2u);
    EXPECT_EQ(sprite.getAnimationInterval(), 0u);
}

// playOnce keeps the timer: a sprite idle for longer than the interval steps
// at the first update, so an explosion starts on its second frame.
TEST_F(Animation, OneShotStepsAtOnceAfterALongRest) {
    ZRSprite sprite(strip(13).c_str(), 13);
    // After 500 ms of rest, the first updateAnimation after playOnce already steps from frame 1 to
    // frame 2.
    clock.advance(500);
    sprite.playOnce(1, 12, 60);
    sprite.updateAnimation();
    EXPECT_EQ(sprite.getFrame(), 2u);
}

// The hook sees the index already advanced but the old surface.
TEST_F(Animation, OnAnimateRunsBetweenIndexAndSurface) {
    // Records the frame index and the surface frame at the moment the hook runs.
    struct Recorder : ZRSprite {
        using ZRSprite::ZRSprite;
        void onAnimate() override {
            seenIndex = int(getFrame());
            // shownFrame reads the frame surface, which still holds the previous frame at this
            // point.
            seenSurfaceFrame = shownFrame(*this, kFrameWidth);
        }
        int seenIndex = -1, seenSurfaceFrame = -1;
    };
    Recorder sprite(strip(4).c_str(), 4);
    sprite.setFrameRange(0, 2);
    sprite.setAnimationInterval(10);
    stepAfter(sprite, 10);
    EXPECT_EQ(sprite.seenIndex, 1);
    EXPECT_EQ(sprite.seenSurfaceFrame, 0);
    stepAfter(sprite, 10);
    EXPECT_EQ(sprite.seenIndex, 2);
    EXPECT_EQ(sprite.seenSurfaceFrame, 1);
    stepAfter(sprite, 10);
    EXPECT_EQ(sprite.seenIndex, 0);  // moved back to the first frame before the hook
}

}  // namespace
