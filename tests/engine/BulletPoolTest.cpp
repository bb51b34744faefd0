// Bullets and pools: the rate limiter, taking bullets, and bullets giving
// themselves back when hidden or off the screen.
#include <string>

#include "SpriteTestKit.h"
#include "ZRBullet.h"
#include "ZRBulletPool.h"

namespace {

Uint32 solidGreen(int, int) { return kGreen; }

class Pools : public SpriteTest {
protected:
    // A sheet for bullets of two 8 x 8 frames.
    std::string bulletSheet() { return sheet("bullet.bmp", 16, 8, solidGreen); }
};

TEST_F(Pools, CountZeroMakesOneBullet) {
    ZRBulletPool pool(0, bulletSheet().c_str(), 2);
    EXPECT_EQ(pool.size(), 1u);
    ASSERT_NE(pool.at(0), nullptr);
    EXPECT_FALSE(pool.at(0)->inUse);
}

TEST_F(Pools, AtAnswersNullPastTheEnd) {
    ZRBulletPool pool(3, bulletSheet().c_str(), 2);
    EXPECT_NE(pool.at(2), nullptr);
    EXPECT_EQ(pool.at(3), nullptr);
    EXPECT_EQ(pool.at(0xFFFFFFFFu), nullptr);
}

TEST_F(Pools, EachBulletHasItsOwnSheetAndFrames) {
    ZRBulletPool pool(2, bulletSheet().c_str(), 2);
    EXPECT_NE(pool.at(0)->getSheet(), pool.at(1)->getSheet());
    EXPECT_NE(pool.at(0)->getFrameSurface(), pool.at(1)->getFrameSurface());
    EXPECT_EQ(pool.at(0)->getWidth(), 8);
}

TEST_F(Pools, SetColorKeyReachesEveryBullet) {
    ZRBulletPool pool(3, bulletSheet().c_str(), 2);
    pool.setColorKey(255, 0, 255);
    const Uint32 magenta = SDL_MapRGB(screen()->format, 255, 0, 255);
    for (Uint32 i = 0; i < pool.size(); ++i) EXPECT_EQ(pool.at(i)->getColorKey(), magenta);
}

struct LimiterCase {
    const char* name;
    Uint32 start;      // clock when the pool is built
    Uint32 interval;
    Uint32 elapsed;
    bool ready;
};

class RateLimiter : public Pools, public ::testing::WithParamInterface<LimiterCase> {};

// The limiter counts from the end of construction, needs strictly more than
// the interval and stamps the time only when it lets a caller through.
TEST_P(RateLimiter, PassesOnlyStrictlyAfterTheInterval) {
    const LimiterCase& c = GetParam();
    clock.set(c.start);
    ZRBulletPool pool(1, bulletSheet().c_str(), 2);
    pool.setFireInterval(c.interval);
    clock.advance(c.elapsed);
    EXPECT_EQ(pool.isReady(), c.ready);
    clock.advance(c.interval);
    // After a pass a whole new interval is needed; after a refusal the old
    // stamp still counts.
    EXPECT_EQ(pool.isReady(), !c.ready || c.interval == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Intervals, RateLimiter,
    ::testing::Values(LimiterCase{"Equal", 1000, 700, 700, false},
                      LimiterCase{"OneMore", 1000, 700, 701, true},
                      LimiterCase{"AcrossTheWrap", 0xFFFFFF00u, 700, 701, true},
                      LimiterCase{"EqualAcrossTheWrap", 0xFFFFFF00u, 700, 700, false},
                      LimiterCase{"NoLimit", 1000, 0, 0, true}),
    [](const ::testing::TestParamInfo<LimiterCase>& info) { return info.param.name; });

// With no limit nothing is stamped, so a limit set later still counts from
// the pool's construction.
TEST_F(Pools, NoLimitLeavesTheConstructionStamp) {
    ZRBulletPool pool(1, bulletSheet().c_str(), 2);
    clock.advance(500);
    EXPECT_TRUE(pool.isReady());
    pool.setFireInterval(700);
    clock.advance(201);
    EXPECT_TRUE(pool.isReady());
}

TEST_F(Pools, AcquireTakesTheLowestFreeBullet) {
    ZRBulletPool pool(3, bulletSheet().c_str(), 2);
    EXPECT_EQ(pool.acquire(), pool.at(0));
    EXPECT_EQ(pool.acquire(), pool.at(1));
    pool.at(0)->inUse = false;
    EXPECT_EQ(pool.acquire(), pool.at(0));
    EXPECT_EQ(pool.acquire(), pool.at(2));
    EXPECT_EQ(pool.acquire(), nullptr);
    for (Uint32 i = 0; i < 3; ++i) EXPECT_TRUE(pool.at(i)->inUse);
}

// A refused or failed attempt must not consume a bullet, but a failed search
// after a pass still starts a new interval.
TEST_F(Pools, FailedSearchStillStampsTheLimiter) {
    ZRBulletPool pool(1, bulletSheet().c_str(), 2);
    pool.setFireInterval(100);
    clock.advance(101);
    ZRBullet* shot = pool.acquire();
    ASSERT_NE(shot, nullptr);
    clock.advance(50);
    EXPECT_EQ(pool.acquire(), nullptr);  // refused by the limiter
    clock.advance(51);
    EXPECT_EQ(pool.acquire(), nullptr);  // let through, but nothing free
    shot->inUse = false;
    clock.advance(100);
    EXPECT_EQ(pool.acquire(), nullptr);  // the failed search restarted the interval
    EXPECT_FALSE(shot->inUse);
    clock.advance(1);
    EXPECT_EQ(pool.acquire(), shot);
}

TEST_F(Pools, AcquireKeepsEverythingFromThePreviousUse) {
    ZRBulletPool pool(1, bulletSheet().c_str(), 2);
    ZRBullet* bullet = pool.acquire();
    bullet->setPosition(30, 40);
    bullet->setVelocity(2.0f, 3.0f);
    bullet->setFrame(1);
    bullet->inUse = false;
    ASSERT_EQ(pool.acquire(), bullet);
    EXPECT_EQ(bullet->getX(), 30);
    EXPECT_EQ(bullet->getVelocityY(), 3.0f);
    EXPECT_EQ(bullet->getFrame(), 1u);
}

struct GiveBackCase {
    const char* name;
    float x, y;
    int dx, dy;
    bool visible;
    bool keptInUse;
};

class GiveBack : public Pools, public ::testing::WithParamInterface<GiveBackCase> {};

TEST_P(GiveBack, BulletHiddenOrOffScreenIsGivenBackAndNotDrawn) {
    const GiveBackCase& c = GetParam();
    ZRBulletPool pool(1, bulletSheet().c_str(), 2);
    ZRBullet* bullet = pool.acquire();
    placeAt(*bullet, c.x, c.y);
    bullet->setVisible(c.visible);
    bullet->setMoveInterval(10);
    bullet->setAnimationInterval(20);
    bullet->setAccelerationInterval(30);
    clearScreen();
    pool.updateAll(c.dx, c.dy);
    EXPECT_EQ(bullet->inUse, c.keptInUse);
    if (c.keptInUse) {
        EXPECT_EQ(rgbAt(screen(), int(c.x) - c.dx, int(c.y) - c.dy), kGreen);
        EXPECT_EQ(bullet->getMoveInterval(), 10u);
        return;
    }
    for (int x = 0; x < 320; x += 4) ASSERT_EQ(rgbAt(screen(), x, 0), kBlack) << x;
    EXPECT_EQ(bullet->getMoveInterval(), 0u);
    EXPECT_EQ(bullet->getAnimationInterval(), 0u);
    EXPECT_EQ(bullet->getAccelerationInterval(), 0u);
    EXPECT_TRUE(bullet->isLoopingForever());
    EXPECT_EQ(bullet->getAnimationTop(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, GiveBack,
    ::testing::Values(GiveBackCase{"OnScreen", 100, 0, 0, 0, true, true},
                      GiveBackCase{"LastHalfPixel", 319.5f, 0, 0, 0, true, true},
                      GiveBackCase{"LeftOfScreen", -0.5f, 0, 0, 0, true, false},
                      GiveBackCase{"RightEdge", 320, 0, 0, 0, true, false},
                      GiveBackCase{"AboveScreen", 10, -1, 0, 0, true, false},
                      GiveBackCase{"BottomEdge", 10, 240, 0, 0, true, false},
                      GiveBackCase{"OffsetPushesOff", 10, 0, 11, 0, true, false},
                      GiveBackCase{"Hidden", 100, 0, 0, 0, false, false}),
    [](const ::testing::TestParamInfo<GiveBackCase>& info) { return info.param.name; });

// The test looks at the position before this frame's motion step: a bullet
// stepping off is still moved and drawn once, and given back next time.
TEST_F(Pools, BulletMovingOffIsDrawnOnceMore) {
    ZRBulletPool pool(1, bulletSheet().c_str(), 2);
    ZRBullet* bullet = pool.acquire();
    bullet->setPosition(315, 0);
    bullet->setVelocity(10.0f, 0.0f);
    bullet->setMoveInterval(10);
    clock.advance(11);
    pool.updateAll();
    EXPECT_TRUE(bullet->inUse);
    EXPECT_EQ(bullet->getX(), 325);
    clock.advance(11);
    pool.updateAll();
    EXPECT_FALSE(bullet->inUse);
    EXPECT_EQ(bullet->getX(), 325);
}

TEST_F(Pools, RetakenBulletStaysStillUntilItsIntervalsAreSet) {
    ZRBulletPool pool(1, bulletSheet().c_str(), 2);
    ZRBullet* bullet = pool.acquire();
    bullet->setPosition(10, 10);
    bullet->setVelocity(1.0f, 0.0f);
    bullet->setMoveInterval(10);
    bullet->setAnimationInterval(10);
    bullet->hide();
    pool.updateAll();  // gives it back
    ASSERT_EQ(pool.acquire(), bullet);
    bullet->show();
    clock.advance(1000);
    pool.updateAll();
    EXPECT_EQ(bullet->getX(), 10);
    EXPECT_EQ(bullet->getFrame(), 0u);
}

TEST_F(Pools, BulletFreedByTheGameKeepsItsIntervalsButStaysStill) {
    ZRBulletPool pool(1, bulletSheet().c_str(), 2);
    ZRBullet* bullet = pool.acquire();
    bullet->setPosition(10, 10);
    bullet->setVelocity(1.0f, 0.0f);
    bullet->setMoveInterval(10);
    bullet->inUse = false;
    clock.advance(100);
    clearScreen();
    pool.updateAll();
    EXPECT_EQ(bullet->getX(), 10);
    EXPECT_EQ(bullet->getMoveInterval(), 10u);
    EXPECT_EQ(rgbAt(screen(), 10, 10), kBlack);
}

// An explosion placed off the screen is given back in the middle of its
// one-shot; the next taker's playOnce must start a fresh sequence.
TEST_F(Pools, GivingBackEndsARunningOneShot) {
    ZRBulletPool pool(1, sheet("explosion.bmp", 13 * 8, 8).c_str(), 13);
    ZRBullet* explosion = pool.acquire();
    explosion->setPosition(-50, 10);
    explosion->playOnce(1, 12, 60);
    pool.updateAll();
    ASSERT_FALSE(explosion->inUse);
    EXPECT_FALSE(explosion->isPlayingOnce());
    EXPECT_EQ(explosion->getAnimationTop(), 0);
    EXPECT_TRUE(explosion->getSavedAnimation(0).loopForever);
    EXPECT_EQ(explosion->getSavedAnimation(0).animationInterval, 0u);

    ASSERT_EQ(pool.acquire(), explosion);
    explosion->setPosition(10, 10);
    explosion->hide();
    explosion->playOnce(3, 5, 60);
    EXPECT_TRUE(explosion->isPlayingOnce());
    EXPECT_TRUE(explosion->isVisible());
    EXPECT_EQ(explosion->getFrame(), 3u);
    EXPECT_EQ(explosion->getAnimationInterval(), 60u);
}

TEST_F(Pools, ExplosionThatEndsIsGivenBackAtItsNextUpdate) {
    ZRBulletPool pool(1, sheet("explosion.bmp", 4 * 8, 8).c_str(), 4);
    ZRBullet* explosion = pool.acquire();
    explosion->setPosition(10, 10);
    explosion->playOnce(1, 2, 60);
    for (int i = 0; i < 2; ++i) {
        clock.advance(61);
        pool.updateAll();
        ASSERT_TRUE(explosion->inUse);
    }
    EXPECT_FALSE(explosion->isVisible());
    clock.advance(61);
    pool.updateAll();
    EXPECT_FALSE(explosion->inUse);
}

}  // namespace
