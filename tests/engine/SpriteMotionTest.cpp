// Positions, the three timers, motion and acceleration steps and the
// per-frame update.
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "SpriteTestKit.h"
#include "ZRSprite.h"

namespace {

// The square() helper writes a 10 x 10 sheet painted all kGreen into the fixture's folder and
// returns its path; the tests cut it into a single frame.
class Motion : public SpriteTest {
protected:
    std::string square() { return sheet("square.bmp", 10, 10, [](int, int) { return kGreen; }); }
};

// getX and getY report the new position at once. The draw position keeps its starting 0 until
// update() copies the position, with no offset, giving 3, 4.
TEST_F(Motion, SetPositionLeavesTheDrawPositionUntilTheNextUpdate) {
    ZRSprite sprite(square().c_str(), 1);
    sprite.setPosition(3, 4);
    EXPECT_EQ(sprite.getX(), 3);
    EXPECT_EQ(sprite.getY(), 4);
    EXPECT_EQ(sprite.getDrawX(), 0.0f);
    EXPECT_EQ(sprite.getDrawY(), 0.0f);
    sprite.update();
    EXPECT_EQ(sprite.getDrawX(), 3.0f);
    EXPECT_EQ(sprite.getDrawY(), 4.0f);
}

// The position placeAt gives on both axes, and the whole number getX and getY must return for it.
struct TruncationCase {
    const char* name;
    float position;
    int whole;
};

class Truncation : public Motion, public ::testing::WithParamInterface<TruncationCase> {};

// Truncation is toward zero, not floor: 2.9 gives 2, -1.5 gives -1 and -0.5 gives 0. Values past
// the int range saturate at int max or min, infinity gives int max and NaN gives 0.
TEST_P(Truncation, GetXAndGetYTruncateTowardZeroAndSaturate) {
    ZRSprite sprite(square().c_str(), 1);
    placeAt(sprite, GetParam().position, GetParam().position);
    EXPECT_EQ(sprite.getX(), GetParam().whole);
    EXPECT_EQ(sprite.getY(), GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, Truncation,
    ::testing::Values(TruncationCase{"Positive", 2.9f, 2}, TruncationCase{"Negative", -1.5f, -1},
                      TruncationCase{"SmallNegative", -0.5f, 0},
                      TruncationCase{"Huge", 1e20f, std::numeric_limits<int>::max()},
                      TruncationCase{"HugeNegative", -1e20f, std::numeric_limits<int>::min()},
                      TruncationCase{"Infinite", INFINITY, std::numeric_limits<int>::max()},
                      TruncationCase{"NotANumber", NAN, 0}),
    [](const ::testing::TestParamInfo<TruncationCase>& info) { return info.param.name; });

enum class TimerKind { Motion, Animation, Acceleration };

// `steps` tells whether the first run after `elapsed` must make one step. `interval` is handed to
// the one timer under test.
struct TimerCase {
    const char* name;
    Uint32 start;     // clock at construction, which is the timer's last step
    Uint32 interval;
    Uint32 elapsed;   // time of the call after the last step
    bool steps;
};

// The three timers of a sprite share one rule: a step needs strictly more
// than the interval since the last one, the difference is unsigned (so the
// clock's wrap is harmless) and 0 is off.
using TimerParam = std::tuple<TimerKind, TimerCase>;

// Runs each timing case against each of a sprite's three timers, so the shared rule is checked 18
// times.
class Timers : public Motion, public ::testing::WithParamInterface<TimerParam> {
protected:
    // A velocity and an acceleration of 1 on x give each kind of step an effect of exactly 1. Only
    // the timer under test gets an interval; the other two stay as constructed.
    void arm(ZRSprite& sprite, TimerKind kind, Uint32 interval) {
        sprite.setVelocity(1.0f, 0.0f);
        sprite.setAcceleration(1.0f, 0.0f);
        if (kind == TimerKind::Motion) sprite.setMoveInterval(interval);
        if (kind == TimerKind::Animation) sprite.setAnimationInterval(interval);
        if (kind == TimerKind::Acceleration) sprite.setAccelerationInterval(interval);
    }
    // Runs the timer once; counts the steps it makes by their effect.
    int run(ZRSprite& sprite, TimerKind kind) {
        if (kind == TimerKind::Motion) {
            const float before = sprite.getPositionX();
            sprite.updateMotion();
            // A motion step adds velocity 1 to x, so the difference counts the steps made.
            return int(sprite.getPositionX() - before);
        }
        if (kind == TimerKind::Animation) {
            const Uint32 before = sprite.getFrame();
            sprite.updateAnimation();
            // Adding 4 before the modulo counts the wrap from the last frame back to the first as
            // one step. For example, 3 to 0 gives (0 + 4 - 3) % 4 = 1.
            return int((sprite.getFrame() + 4 - before) % 4);
        }
        const float before = sprite.getVelocityX();
        sprite.updateAcceleration();
        // An acceleration step adds 1 to the x velocity, so the difference is the step count.
        return int(sprite.getVelocityX() - before);
    }
};

TEST_P(Timers, StepOnlyWhenStrictlyMoreThanTheIntervalHasPassed) {
    const TimerKind kind = std::get<0>(GetParam());
    const TimerCase& c = std::get<1>(GetParam());
    // The clock is set before construction, so the sprite records c.start as its timers' last
    // step.
    clock.set(c.start);
    // A 40 x 10 strip cut into 4 frames gives the animation frames 0 to 3, which matches the
    // modulo 4 in run().
    ZRSprite sprite(sheet("strip.bmp", 40, 10).c_str(), 4);
    arm(sprite, kind, c.interval);
    clock.advance(c.elapsed);
    EXPECT_EQ(run(sprite, kind), c.steps ? 1 : 0);
    // A step restarts the interval from this call; no step leaves it alone.
    clock.advance(c.interval);
    // Equal: 30 ms gives no step, then 30 more makes 60 since the last step, so it steps. OneMore:
    // it steps at 1031, and the next 30 ms is not more than 30, so nothing. Off never steps.
    EXPECT_EQ(run(sprite, kind), !c.steps && c.interval != 0 ? 1 : 0);
}

// Joins the kind and case names, as in "MotionOneMore". The kinds array is indexed by the enum
// value, so its order must follow TimerKind.
std::string timerCaseName(const ::testing::TestParamInfo<TimerParam>& info) {
    static const char* const kinds[] = {"Motion", "Animation", "Acceleration"};
    return std::string(kinds[int(std::get<0>(info.param))]) + std::get<1>(info.param).name;
}

// In AcrossTheWrap the clock reads 0x10 after 32 ms from 0xFFFFFFF0, and the unsigned difference
// is 32, which is more than 30. In EqualAcrossTheWrap the same 32 is not more than 32.
INSTANTIATE_TEST_SUITE_P(
    Rule, Timers,
    ::testing::Combine(
        ::testing::Values(TimerKind::Motion, TimerKind::Animation, TimerKind::Acceleration),
        ::testing::Values(TimerCase{"Equal", 1000, 30, 30, false},
                          TimerCase{"OneMore", 1000, 30, 31, true},
                          TimerCase{"MuchLaterStepsOnce", 1000, 30, 100, true},
                          TimerCase{"AcrossTheWrap", 0xFFFFFFF0u, 30, 32, true},
                          TimerCase{"EqualAcrossTheWrap", 0xFFFFFFF0u, 32, 32, false},
                          TimerCase{"Off", 1000, 0, 100000, false})),
    timerCaseName);

// Each 31 ms advance passes the 30 ms interval, so x goes 10, 11.5, 13, 14.5 and y goes 10, 8, 6,
// 4. The draw position follows without any update() call.
TEST_F(Motion, StepsAddTheVelocityAndSyncTheDrawPosition) {
    ZRSprite sprite(square().c_str(), 1);
    sprite.setPosition(10, 10);
    sprite.setVelocity(1.5f, -2.0f);
    sprite.setMoveInterval(30);
    const float expectX[] = {11.5f, 13.0f, 14.5f}, expectY[] = {8.0f, 6.0f, 4.0f};
    for (int i = 0; i < 3; ++i) {
        clock.advance(31);
        sprite.updateMotion();
        EXPECT_EQ(sprite.getPositionX(), expectX[i]);
        EXPECT_EQ(sprite.getPositionY(), expectY[i]);
        EXPECT_EQ(sprite.getDrawX(), expectX[i]);
        EXPECT_EQ(sprite.getDrawY(), expectY[i]);
    }
}

// Both intervals are 0, so 5000 ms of updates change neither position nor velocity.
TEST_F(Motion, ZeroIntervalsNeverMoveOrAccelerate) {
    ZRSprite sprite(square().c_str(), 1);
    sprite.setPosition(5, 6);
    sprite.setVelocity(3.0f, 4.0f);
    sprite.setAcceleration(1.0f, 1.0f);
    for (int i = 0; i < 5; ++i) {
        clock.advance(1000);
        sprite.update();
    }
    EXPECT_EQ(sprite.getPositionX(), 5.0f);
    EXPECT_EQ(sprite.getPositionY(), 6.0f);
    EXPECT_EQ(sprite.getVelocityX(), 3.0f);
    EXPECT_EQ(sprite.getVelocityY(), 4.0f);
}

// Within one update the motion step comes first, so a velocity changed by an
// acceleration step moves the sprite from the next update on.
TEST_F(Motion, AccelerationTakesEffectAtTheNextMotionStep) {
    // Trace: update 0 moves with vy 0, so y stays 0, then vy becomes 0.5. Update 1 gives y 0.5 and
    // vy 1, update 2 gives 1.5 and 1.5, and update 3 gives 3 and 2.
    ZRSprite sprite(square().c_str(), 1);
    sprite.setAcceleration(0.0f, 0.5f);
    sprite.setMoveInterval(40);
    sprite.setAccelerationInterval(40);
    const float expectY[] = {0.0f, 0.5f, 1.5f, 3.0f};
    const float expectVy[] = {0.5f, 1.0f, 1.5f, 2.0f};
    for (int i = 0; i < 4; ++i) {
        clock.advance(41);
        sprite.update();
        EXPECT_EQ(sprite.getPositionY(), expectY[i]) << "update " << i;
        EXPECT_EQ(sprite.getVelocityY(), expectVy[i]) << "update " << i;
    }
}

// The clock starts at 1000, so the step at 1011 gives x = 2. With interval 0 nothing happens over
// the next 100 ms. On resuming, 100 ms have passed since 1011, which is more than 10, so one step
// gives 4.
TEST_F(Motion, StoppingAndResumingKeepsPositionAndVelocity) {
    ZRSprite sprite(square().c_str(), 1);
    sprite.setVelocity(2.0f, 0.0f);
    sprite.setMoveInterval(10);
    clock.advance(11);
    sprite.updateMotion();
    sprite.setMoveInterval(0);
    clock.advance(100);
    sprite.updateMotion();
    EXPECT_EQ(sprite.getPositionX(), 2.0f);
    EXPECT_EQ(sprite.getVelocityX(), 2.0f);
    // The timer was not restarted: the first update after resuming steps.
    sprite.setMoveInterval(10);
    sprite.updateMotion();
    EXPECT_EQ(sprite.getPositionX(), 4.0f);
}

// After hide(), 11 ms still passes both 10 ms timers, so update() moves x by 1 and advances the
// frame once.
TEST_F(Motion, HiddenSpritesKeepMovingAndAnimating) {
    ZRSprite sprite(sheet("strip.bmp", 40, 10).c_str(), 4);
    sprite.hide();
    sprite.setVelocity(1.0f, 0.0f);
    sprite.setMoveInterval(10);
    sprite.setAnimationInterval(10);
    clock.advance(11);
    sprite.update();
    EXPECT_EQ(sprite.getPositionX(), 1.0f);
    EXPECT_EQ(sprite.getFrame(), 1u);
}

// The offset is subtracted: 50 - 10 = 40 and 60 - (-5) = 65. The green square starts at x 40, so x
// 39 stays black.
TEST_F(Motion, UpdateAppliesTheOffsetAndDraws) {
    ZRSprite sprite(square().c_str(), 1);
    sprite.setPosition(50, 60);
    clearScreen();
    sprite.update(10, -5);
    EXPECT_EQ(sprite.getDrawX(), 40.0f);
    EXPECT_EQ(sprite.getDrawY(), 65.0f);
    EXPECT_EQ(rgbAt(screen(), 40, 65), kGreen);
    EXPECT_EQ(rgbAt(screen(), 39, 65), kBlack);
}

// The hook runs after the position has moved and before the draw position
// follows it.
TEST_F(Motion, OnMoveRunsBeforeTheDrawPositionFollows) {
    // The recorder calls move() and accelerate() directly, without timers. seenDrawX 0 shows
    // onMove runs before the draw sync, and seenVx 5 (3 + 2) shows onAccelerate sees the new
    // velocity.
    struct Recorder : ZRSprite {
        using ZRSprite::ZRSprite;
        void onMove() override {
            seenX = getPositionX();
            seenDrawX = getDrawX();
        }
        void onAccelerate() override { seenVx = getVelocityX(); }
        float seenX = -1, seenDrawX = -1, seenVx = -1;
    };
    Recorder sprite(square().c_str(), 1);
    sprite.setVelocity(3.0f, 0.0f);
    sprite.setAcceleration(2.0f, 0.0f);
    sprite.move();
    EXPECT_EQ(sprite.seenX, 3.0f);
    EXPECT_EQ(sprite.seenDrawX, 0.0f);
    sprite.accelerate();
    EXPECT_EQ(sprite.seenVx, 5.0f);
}

}  // namespace
