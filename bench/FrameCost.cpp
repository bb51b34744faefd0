#include "FrameCost.h"

#include "BitmapFont.h"
#include "Clock.h"
#include "GameObjects.h"
#include "Measurement.h"
#include "PlayLoop.h"
#include "SoundEffects.h"
#include "WorkingDirectory.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The hand-moved clock the game reads through the engine's clock seam.
Uint32 benchNow = 1000000;
Uint32 readBenchNow() { return benchNow; }

void advanceOneFrame(std::int64_t frame) { benchNow = 1000000 + static_cast<Uint32>(frame * 1000 / 60); }

// SDL, the 32-bit dummy screen and the clock seam for the measurement's
// lifetime.
class BenchScreen {
public:
    BenchScreen() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_Init(SDL_INIT_VIDEO) < 0) throw std::runtime_error(std::string("SDL_Init: ") + SDL_GetError());
        if (!SDL_SetVideoMode(320, 240, 32, 0)) {
            SDL_Quit();
            throw std::runtime_error(std::string("SDL_SetVideoMode: ") + SDL_GetError());
        }
        setTicksSource(readBenchNow);
    }
    ~BenchScreen() {
        setTicksSource(nullptr);
        SDL_Quit();
    }
    BenchScreen(const BenchScreen&) = delete;
    BenchScreen& operator=(const BenchScreen&) = delete;
};

// Every pool member taken and placed where nothing collides, so the scene
// stays as busy as it can be: rocks fill the sky above the city (each still
// tested against all twelve standing buildings), the shot flies to their
// right, explosions and people below them. Velocities are zero so that the
// motion steps run but nothing leaves; explosions play a sequence too long
// to end during the measurement.
void stageBusyScene(GameObjects& objects) {
    for (Uint32 i = 0; i < objects.rockPool->size(); ++i) {
        ZRBullet* rock = objects.rockPool->acquire();
        rock->setPosition(10 + static_cast<int>(i % 9) * 30, 30 + static_cast<int>(i / 9) * 30);
        rock->setVelocity(0, 0);
        rock->setMoveInterval(rules::kRockMoveInterval);
        rock->setAnimationInterval(rules::kRockAnimationInterval);
    }
    ZRBullet* shot = objects.plasmaPool->acquire();
    if (!shot) throw std::runtime_error("the shot could not be taken from its pool");
    shot->setPosition(300, 60);
    shot->setVelocity(0, 0);
    shot->setMoveInterval(rules::kShotMoveInterval);
    shot->setAnimationInterval(rules::kShotAnimationInterval);
    for (Uint32 i = 0; i < objects.explosionPool->size(); ++i) {
        ZRBullet* explosion = objects.explosionPool->acquire();
        explosion->setPosition(5 + static_cast<int>(i) * 22, 130);
        explosion->playOnce(rules::kExplosionFirstFrame, rules::kExplosionLastFrame, rules::kExplosionFrameInterval,
                            1000000);
    }
    for (Uint32 i = 0; i < objects.personPool->size(); ++i) {
        ZRBullet* person = objects.personPool->acquire();
        person->setPosition(10 + static_cast<int>(i) * 25, 175);
        person->setVelocity(0, 0);
        person->setMoveInterval(rules::kPersonMoveInterval);
        person->setAnimationInterval(rules::kPersonAnimationInterval);
    }
}

// One blit of the floor: what the game's frame blits, recorded once.
struct Blit {
    SDL_Surface* source;
    SDL_Rect sourceRect;
    bool wholeSource;
    Sint16 x, y;
};

void recordSprite(std::vector<Blit>& blits, const ZRSprite& sprite) {
    if (!sprite.isVisible()) return;
    const SDL_Rect whole = {0, 0, static_cast<Uint16>(sprite.getWidth()), static_cast<Uint16>(sprite.getHeight())};
    blits.push_back({sprite.getFrameSurface(), whole, false, static_cast<Sint16>(sprite.getDrawX()),
                     static_cast<Sint16>(sprite.getDrawY())});
}

void recordPool(std::vector<Blit>& blits, ZRBulletPool& pool) {
    for (Uint32 i = 0; i < pool.size(); ++i) {
        if (pool.at(i)->inUse) recordSprite(blits, *pool.at(i));
    }
}

void recordText(std::vector<Blit>& blits, const BitmapFont& font, const char* text, Sint16 x, Sint16 y) {
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
        const SDL_Rect cell = {static_cast<Sint16>((*c & 0x0F) << 4), static_cast<Sint16>(*c & 0xF0), 16, 16};
        blits.push_back({font.glyphs.get(), cell, false, x, y});
        x = static_cast<Sint16>(x + font.widths[*c]);
    }
}

// The frame's blits in the game's drawing order, from the scene as it
// stands: background, time line, guns, rocks, shot, buildings, explosions,
// people.
std::vector<Blit> recordFrameBlits(GameObjects& objects, const PlayState& state) {
    std::vector<Blit> blits;
    blits.push_back({objects.cityBackground.get(), {0, 0, 0, 0}, true, 0, 0});
    char time[16];
    formatElapsedTime(state.startTicks, state.frameTicks, time);
    const BitmapFont& font = *objects.font;
    Sint16 timeX = rules::kTimeTextX;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>("Time: "); *c; ++c)
        timeX = static_cast<Sint16>(timeX + font.widths[*c]);
    recordText(blits, font, "Time: ", rules::kTimeTextX, rules::kTimeTextY);
    recordText(blits, font, time, timeX, rules::kTimeTextY);
    recordSprite(blits, *objects.leftGun);
    recordSprite(blits, *objects.rightGun);
    recordPool(blits, *objects.rockPool);
    recordPool(blits, *objects.plasmaPool);
    for (const auto& building : objects.buildings) recordSprite(blits, *building);
    recordPool(blits, *objects.explosionPool);
    recordPool(blits, *objects.personPool);
    return blits;
}

int membersInUse(GameObjects& objects) {
    int count = 0;
    for (ZRBulletPool* pool : {objects.rockPool.get(), objects.plasmaPool.get(), objects.explosionPool.get(),
                               objects.personPool.get()}) {
        for (Uint32 i = 0; i < pool->size(); ++i) count += pool->at(i)->inUse;
    }
    return count;
}

void floorFrame(const std::vector<Blit>& blits, SDL_Surface* screen) {
    for (const Blit& blit : blits) {
        // SDL clips the rectangles in place, so each blit gets fresh ones.
        SDL_Rect source = blit.sourceRect;
        SDL_Rect destination = {blit.x, blit.y, 0, 0};
        SDL_BlitSurface(blit.source, blit.wholeSource ? nullptr : &source, screen, &destination);
    }
    SDL_Flip(screen);
}

}  // namespace

FrameCostFigures measureFrameCost(const std::string& assetDir, int runs, int framesPerRun) {
    BenchScreen screenSession;
    std::unique_ptr<GameObjects> objects;
    {
        WorkingDirectory inAssets(assetDir);
        objects = buildGameObjects();
    }
    const SoundEffects silence;
    std::srand(1);
    PlayLoop loop(*objects, silence, benchNow);
    // A second into play, so that the shot's fire interval lets it go.
    std::int64_t frame = 60;
    advanceOneFrame(frame);
    stageBusyScene(*objects);

    // Warm-up: SDL encodes each frame surface for colour-keyed blits on its
    // first blit; every animation frame is met here, not in the timing.
    for (int i = 0; i < 120; ++i, ++frame) {
        advanceOneFrame(frame);
        loop.runFrame();
    }
    // The floor replays the blits of as many frames of the game, recorded
    // in an untimed pass: the animations go through their frames, and the
    // floor must draw the same frames, not one of them over and over.
    std::vector<std::vector<Blit>> recorded;
    for (int i = 0; i < framesPerRun; ++i, ++frame) {
        advanceOneFrame(frame);
        loop.runFrame();
        recorded.push_back(recordFrameBlits(*objects, loop.state()));
    }
    SDL_Surface* screen = SDL_GetVideoSurface();

    std::vector<double> gameNs, floorNs;
    for (int run = 0; run < runs; ++run) {
        std::int64_t started = monotonicNs();
        for (int i = 0; i < framesPerRun; ++i, ++frame) {
            advanceOneFrame(frame);
            loop.runFrame();
        }
        gameNs.push_back(static_cast<double>(monotonicNs() - started) / framesPerRun);

        started = monotonicNs();
        for (const std::vector<Blit>& blits : recorded) floorFrame(blits, screen);
        floorNs.push_back(static_cast<double>(monotonicNs() - started) / framesPerRun);
    }
    FrameCostFigures figures;
    figures.membersInUse = membersInUse(*objects);
    figures.gameNs = median(gameNs);
    figures.floorNs = median(floorNs);
    figures.blitsPerFrame = static_cast<int>(recorded.back().size());
    return figures;
}
