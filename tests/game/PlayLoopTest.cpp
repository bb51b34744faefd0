// The rules of play, stepped one frame at a time with a fixed clock and a
// known seed.
#include "PlayFixture.h"

#include <cstdlib>
#include <vector>

namespace {

using PlayLoopTest = PlayFixture;

// Divisors are 85 for 12 or 11 standing buildings, 60 for 6 and 20 for 1. A seed whose first roll
// hits gives one more rock; one that misses gives none.
TEST_F(PlayLoopTest, SpawnOddsFollowTheStandingBuildings) {
    struct Case {
        int buildingsLeft;
        int divisor;
    };
    const Case cases[] = {{12, 85}, {11, 85}, {6, 60}, {1, 20}};
    for (const Case& c : cases) {
        loop->state().buildingsLeft = c.buildingsLeft;
        int before = rocksInUse();
        // Only the first draw is checked, because the frame uses it as the spawn roll.
        seedWhere([&] { return std::rand() % c.divisor == 0; });
        loop->runFrame();
        EXPECT_EQ(rocksInUse(), before + 1) << c.buildingsLeft << " standing";

        before = rocksInUse();
        seedWhere([&] { return std::rand() % c.divisor != 0; });
        loop->runFrame();
        EXPECT_EQ(rocksInUse(), before) << c.buildingsLeft << " standing";
    }
}

// With the rock pool full, the frame must draw only the spawn roll. Reseeding and skipping one
// number shows that the next rand() is the second number of the same sequence.
TEST_F(PlayLoopTest, FullRockPoolDrawsNoFurtherRandomNumbers) {
    takeAll(*objects->rockPool);
    seedWhere([] { return std::rand() % 85 == 0; });
    loop->runFrame();
    int next = std::rand();
    seedWhere([] { return std::rand() % 85 == 0; });
    std::rand();
    EXPECT_EQ(next, std::rand()) << "only the spawn roll was drawn";
}

// A spawn draws the roll, then x = rand() % 300 + 10 (10 to 309), then a fraction times ±1.3.
// Rocks at x ≤ 160 drift right and the others drift left. The fall speed is read before the frame.
TEST_F(PlayLoopTest, RocksDriftTowardsTheMiddleAtTheCurrentFallSpeed) {
    struct Case {
        int x;
        float minVx, maxVx;
    };
    const Case cases[] = {{160, 0.0f, 1.3f}, {161, -1.3f, 0.0f}};
    for (const Case& c : cases) {
        int f = 0;
        seedWhere([&] {
            if (std::rand() % 85 != 0 || std::rand() % 300 + 10 != c.x) return false;
            f = std::rand();
            return true;
        });
        float fallSpeed = static_cast<float>(loop->state().rockFallSpeed);
        loop->runFrame();
        ZRBullet* rock = objects->rockPool->at(rocksInUse() - 1);
        // Repeats the game's float scaling of the third draw, so the velocity can be compared
        // exactly.
        float scaled = static_cast<float>(f) * (1.0f / 2147483648.0f);
        EXPECT_EQ(rock->getX(), c.x);
        EXPECT_EQ(rock->getVelocityX(), static_cast<float>(scaled * (c.x <= 160 ? 1.3 : -1.3)));
        EXPECT_GE(rock->getVelocityX(), c.minVx);
        EXPECT_LE(rock->getVelocityX(), c.maxVx);
        EXPECT_EQ(rock->getVelocityY(), fallSpeed);
    }
    // Rock 0 came from the first case's frame, when the speed was still 1.7.
    EXPECT_EQ(objects->rockPool->at(0)->getVelocityY(), 1.7f) << "a rock of the first frame";
}

// The speed starts at 1.7f and gains 0.0003f each frame, summed in double. After 17666 frames it
// is about 6.9998; frame 17667 would pass 7, so it is held at exactly 7.
TEST_F(PlayLoopTest, FallSpeedRampsEveryFrameUpToExactlySeven) {
    seedWithoutSpawn();
    loop->runFrame();
    EXPECT_EQ(loop->state().rockFallSpeed, static_cast<double>(1.7f) + static_cast<double>(0.0003f));
    for (int frame = 2; frame <= 17666; ++frame) loop->runFrame();
    EXPECT_LT(loop->state().rockFallSpeed, 7.0);
    loop->runFrame();
    EXPECT_EQ(loop->state().rockFallSpeed, 7.0) << "capped after frame 17667";

    // Frees every rock so the new one takes slot 0.
    for (Uint32 i = 0; i < objects->rockPool->size(); ++i) objects->rockPool->at(i)->inUse = false;
    seedWhere([] { return std::rand() % 85 == 0; });
    loop->runFrame();
    EXPECT_EQ(objects->rockPool->at(0)->getVelocityY(), 7.0f) << "a rock of frame 17668";
}

// Both heights overlap the inset box, but only a rock at y ≤ 220 destroys a building. Each case
// uses a different building, so the first ruin does not affect the second.
TEST_F(PlayLoopTest, RocksHitStandingBuildingsDownToTheHitLine) {
    struct Case {
        int y;
        bool hits;
    };
    const Case cases[] = {{220, true}, {221, false}};
    for (const Case& c : cases) {
        int b = c.hits ? 3 : 4;
        ZRBullet& rock = placeRock(building(b).getX(), c.y);
        ASSERT_TRUE(building(b).collidesWithInsetBox(&rock)) << "the boxes overlap either way";
        int standing = loop->state().buildingsLeft;
        seedWithoutSpawn();
        loop->runFrame();
        EXPECT_EQ(building(b).getFrame() != 0, c.hits) << "y " << c.y;
        EXPECT_EQ(loop->state().buildingsLeft, standing - (c.hits ? 1 : 0)) << "y " << c.y;
        EXPECT_EQ(rock.inUse, !c.hits) << "y " << c.y;
        // Frees the rock so it cannot reach a building in the next case.
        rock.inUse = false;
    }
}

// The rock overlaps buildings 0 and 1. Only building 0 is lost and the rock is used up, so one
// rock fells at most one building.
TEST_F(PlayLoopTest, RockOverTwoBuildingsDestroysOnlyTheLowerIndex) {
    ZRBullet& rock = placeRock(building(0).getX() + 12, 205);
    ASSERT_TRUE(building(1).collidesWithInsetBox(&rock));
    seedWithoutSpawn();
    loop->runFrame();
    EXPECT_NE(building(0).getFrame(), 0u);
    EXPECT_EQ(building(1).getFrame(), 0u);
    EXPECT_EQ(loop->state().buildingsLeft, 11);
    EXPECT_FALSE(rock.inUse);
}

// With the explosion pool exhausted, a hit building still burns, is counted and releases a person.
// The person starts at the building's x + 8 and y + 30; the person from building 5 runs left and
// the one from building 6 runs right.
TEST_F(PlayLoopTest, DestroyedBuildingBurnsCountsAndReleasesAPersonWithoutAnExplosion) {
    struct Case {
        int building;
        float personVx;
    };
    const Case cases[] = {{5, -3.0f}, {6, 3.0f}};
    takeAll(*objects->explosionPool);
    for (const Case& c : cases) {
        placeRock(building(c.building).getX(), 210);
        int standing = loop->state().buildingsLeft;
        seedWithoutSpawn();
        loop->runFrame();
        EXPECT_EQ(building(c.building).getFrame(), 1u) << "burning from frame 1";
        EXPECT_EQ(loop->state().buildingsLeft, standing - 1);
        // The newest person is taken to be the last slot in use.
        ZRBullet* person = objects->personPool->at(inUse(*objects->personPool) - 1);
        EXPECT_TRUE(person->inUse);
        EXPECT_EQ(person->getX(), building(c.building).getX() + 8);
        EXPECT_EQ(person->getY(), building(c.building).getY() + 30);
        EXPECT_EQ(person->getVelocityX(), c.personVx);
    }
}

// A second rock on the burning building 2 costs nothing and stays in play.
TEST_F(PlayLoopTest, BurningBuildingIsNeverHitAgain) {
    placeRock(building(2).getX(), 210);
    seedWithoutSpawn();
    loop->runFrame();
    ZRBullet& second = placeRock(building(2).getX(), 210);
    seedWithoutSpawn();
    loop->runFrame();
    EXPECT_EQ(loop->state().buildingsLeft, 11);
    EXPECT_TRUE(second.inUse) << "the rock falls on past the ruin";
}

// 701 ms after the start the fire interval has passed. Of two rocks on the shot, only the one
// acquired first is destroyed, and the explosion starts at its position.
TEST_F(PlayLoopTest, ShotDestroysTheFirstRockItTouchesAndStartsAnExplosion) {
    clock.advance(701);
    loop->state().controls.fireLeft = true;
    seedWithoutSpawn();
    loop->runFrame();
    loop->state().controls.fireLeft = false;
    ZRBullet* shot = objects->plasmaPool->at(0);
    ASSERT_TRUE(shot->inUse);
    ZRBullet& first = placeRock(shot->getX(), shot->getY());
    ZRBullet& second = placeRock(shot->getX(), shot->getY());
    seedWithoutSpawn();
    loop->runFrame();
    EXPECT_FALSE(shot->inUse);
    EXPECT_FALSE(first.inUse);
    EXPECT_TRUE(second.inUse);
    ZRBullet* explosion = objects->explosionPool->at(0);
    EXPECT_TRUE(explosion->inUse);
    EXPECT_EQ(explosion->getX(), first.getX());
}

// The left gun wins when both inputs are held, and its shot moves right. After left is released
// and the interval passes again, the right gun fires a shot that moves left.
TEST_F(PlayLoopTest, BothFireInputsHeldFireOnlyTheLeftGun) {
    clock.advance(701);
    loop->state().controls.fireLeft = true;
    loop->state().controls.fireRight = true;
    seedWithoutSpawn();
    loop->runFrame();
    ZRBullet* shot = objects->plasmaPool->at(0);
    ASSERT_TRUE(shot->inUse);
    EXPECT_GT(shot->getVelocityX(), 0.0f) << "the left gun's shot";

    shot->inUse = false;
    loop->state().controls.fireLeft = false;
    clock.advance(701);
    seedWithoutSpawn();
    loop->runFrame();
    ASSERT_TRUE(shot->inUse);
    EXPECT_LT(shot->getVelocityX(), 0.0f) << "released left: the right gun fires";
}

// A frame 700 ms after the start does not fire; one at 1401 ms does.
TEST_F(PlayLoopTest, HeldFireWaitsForTheFireInterval) {
    loop->state().controls.fireLeft = true;
    clock.advance(700);
    seedWithoutSpawn();
    loop->runFrame();
    EXPECT_FALSE(objects->plasmaPool->at(0)->inUse) << "700 ms is not enough";
    clock.advance(701);
    seedWithoutSpawn();
    loop->runFrame();
    EXPECT_TRUE(objects->plasmaPool->at(0)->inUse);
}

// Three motions and then a quit end play on the fourth frame, and a quit is not a fallen city.
TEST_F(PlayLoopTest, EventsAreTakenOnePerFrame) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    for (int i = 0; i < 3; ++i) SDL_PushEvent(&motion);
    SDL_PushEvent(&quit);
    std::vector<bool> ended;
    for (int frame = 0; frame < 4; ++frame) {
        seedWithoutSpawn();
        ended.push_back(loop->runFrame());
    }
    EXPECT_EQ(ended, (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(loop->cityFell());
}

}  // namespace
