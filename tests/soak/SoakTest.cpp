// A long headless session: 100000 frames of scripted random play with the
// real assets and sounds, a fake clock at 60 frames a second that crosses
// the wrap-around of the 32-bit millisecond counter, a fresh game each time
// the city falls (every other one at the top fall speed). The rules of play must hold after every frame, and the
// heap must come back to where it was once the games are gone.
//
// 32 bits per pixel, not the dummy driver's default of 8: at 8 bits
// colour-keyed sprites draw nothing and their blits would be skipped, while
// drawing is where most of a frame's work and its memory (the run-length
// encoding SDL builds on the first blit of each frame) are.
#include "FakeClock.h"
#include "GameObjects.h"
#include "HeadlessVideo.h"
#include "HeapUsage.h"
#include "PlayInvariants.h"
#include "PlayLoop.h"
#include "RandomInput.h"
#include "SoundEffects.h"
#include "WorkingDirectory.h"

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr int kFrames = 100000;
constexpr int kWarmUpFrames = 600;
constexpr std::uint32_t kInputSeed = 20260415;
// Ten minutes of play before the counter wraps.
constexpr Uint32 kClockStart = 0xFFFFFFFFu - 10u * 60u * 1000u;
// Games are built from the same files each time, so they start on the same
// heap; the margin is for SDL's and the mixer's own bookkeeping.
const long kHeapTolerance = 16 * 1024 + (heapCountIsExact() ? 0 : static_cast<long>(kHeapCacheSlack));

std::string assetDir() {
    const char* chosen = std::getenv("TARVOLUNE_ASSET_DIR");
    return chosen && *chosen ? chosen : TARVOLUNE_ASSET_DIR;
}


// The mixer as the game opens it, on the dummy audio driver.
class Mixer {
public:
    Mixer() : open_(Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128) == 0) {}
    ~Mixer() {
        if (open_) Mix_CloseAudio();
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    bool isOpen() const { return open_; }

private:
    bool open_;
};

// One game from its start: every object built anew, a fresh loop, and the
// watch over its rules. A late game starts at the top fall speed, which
// scripted play would otherwise never survive long enough to reach.
struct Game {
    Game(const SoundEffects& sounds, bool late)
        : objects(buildGameObjects()), loop(*objects, sounds, startScoreClock()), invariants(*objects) {
        if (late) loop.state().rockFallSpeed = rules::kMaxRockFallSpeed;
    }

    std::unique_ptr<GameObjects> objects;
    PlayLoop loop;
    PlayInvariants invariants;
};

// Frame n of the whole session happens at this time: 1000/60 ms apart, so
// frames alternate 16 and 17 ms.
Uint32 frameTime(int frame) { return kClockStart + static_cast<Uint32>(frame * 1000LL / 60); }

long growthSince(std::size_t baseline) { return static_cast<long>(heapBytesInUse()) - static_cast<long>(baseline); }

TEST(Soak, RandomPlayKeepsTheRulesAndTheHeapFlat) {
    HeadlessVideo video(32, SDL_INIT_VIDEO | SDL_INIT_AUDIO);
    Mixer mixer;
    ASSERT_TRUE(mixer.isOpen()) << Mix_GetError();
    WorkingDirectory inAssets(assetDir());
    FakeClock clock(kClockStart);
    const SoundEffects sounds = loadSoundEffects();

    // A short game first, so that whatever SDL and the mixer set up once,
    // on first use, is in place before the heap is measured.
    {
        Game warmUp(sounds, false);
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            clock.set(frameTime(frame));
            warmUp.loop.runFrame();
        }
    }
    const std::size_t heapWithoutGame = heapBytesInUse();

    RandomInput player(kInputSeed);
    auto game = std::make_unique<Game>(sounds, false);
    const std::size_t heapAtFirstStart = heapBytesInUse();
    long worstStartDifference = 0;
    long peakGrowth = 0;
    int games = 1;
    int shots = 0;
    int longestGame = 0;
    int gameStartFrame = 0;

    for (int frame = 0; frame < kFrames; ++frame) {
        clock.set(frameTime(kWarmUpFrames + frame));
        player.pushSome();
        const bool ended = game->loop.runFrame();
        const std::string broken = game->invariants.afterFrame(game->loop.state(), clock.now());
        ASSERT_EQ(broken, "") << "frame " << frame << ", game " << games;
        if (frame % 1000 == 0) peakGrowth = std::max(peakGrowth, growthSince(heapAtFirstStart));
        if (!ended) continue;

        ASSERT_TRUE(game->loop.cityFell()) << "play ended at frame " << frame << " though nothing asked to quit";
        shots += game->invariants.shotsLaunched();
        longestGame = std::max(longestGame, frame + 1 - gameStartFrame);
        gameStartFrame = frame + 1;
        game.reset();
        ++games;
        game = std::make_unique<Game>(sounds, games % 2 == 0);
        const long startDifference = growthSince(heapAtFirstStart);
        if (std::abs(startDifference) > std::abs(worstStartDifference)) worstStartDifference = startDifference;
        EXPECT_LE(std::abs(startDifference), kHeapTolerance) << "game " << games << " starts on a different heap";
    }
    shots += game->invariants.shotsLaunched();
    game.reset();
    const long leftOver = growthSince(heapWithoutGame);

    std::cout << "soak: " << kFrames << " frames, " << games << " games (longest " << longestGame << " frames), "
              << shots << " shots, " << player.pushed() << " input events\n"
              << "soak: heap growth at game starts at most " << worstStartDifference << " bytes, during play at most "
              << peakGrowth << " bytes, left after the last game " << leftOver << " bytes\n";
    EXPECT_LE(std::abs(leftOver), kHeapTolerance) << "heap left behind by " << games << " games";
    EXPECT_GT(games, 1) << "the script should see the city fall at least once";
    EXPECT_GT(shots, 0) << "the script should fire";
}

}  // namespace
