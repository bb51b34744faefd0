// Whole scenes drawn by the real game at 32 bits per pixel, compared with
// reference images kept beside this test. They catch drawing-order and
// placement mistakes that rule tests cannot see.
//
// After a deliberate change of the art or the layout, refresh them with
//   TARVOLUNE_REFRESH_REFERENCES=1 build/test/tests/game/game_tests --gtest_filter='Scene*'
// and look at the new pictures before committing them.
#include "PlayFixture.h"

#include "ZRSplashScreen.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string referencePath(const std::string& name) { return std::string(TARVOLUNE_REFERENCE_DIR) + "/" + name + ".bmp"; }

Uint32 pixelRgb(SDL_Surface* surface, int x, int y) {
    const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint8* at = row + x * surface->format->BytesPerPixel;
    Uint32 pixel = 0;
    switch (surface->format->BytesPerPixel) {
        case 4: pixel = *reinterpret_cast<const Uint32*>(at); break;
        case 3: pixel = at[0] | (at[1] << 8) | (at[2] << 16); break;
        case 2: pixel = *reinterpret_cast<const Uint16*>(at); break;
        default: pixel = *at; break;
    }
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return (Uint32(r) << 16) | (Uint32(g) << 8) | b;
}

int countDifferences(SDL_Surface* a, SDL_Surface* b) {
    int differences = 0;
    SDL_LockSurface(a);
    SDL_LockSurface(b);
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) differences += pixelRgb(a, x, y) != pixelRgb(b, x, y);
    SDL_UnlockSurface(b);
    SDL_UnlockSurface(a);
    return differences;
}

void expectMatchesReference(SDL_Surface* screen, const std::string& name) {
    if (std::getenv("TARVOLUNE_REFRESH_REFERENCES")) {
        ASSERT_EQ(SDL_SaveBMP(screen, referencePath(name).c_str()), 0) << SDL_GetError();
        return;
    }
    SurfacePtr reference(SDL_LoadBMP(referencePath(name).c_str()));
    ASSERT_TRUE(reference) << "no reference image " << referencePath(name);
    ASSERT_EQ(reference->w, screen->w);
    ASSERT_EQ(reference->h, screen->h);
    int differences = countDifferences(screen, reference.get());
    if (differences) {
        std::filesystem::create_directories(TARVOLUNE_TEST_OUTPUT_DIR);
        std::string actual = std::string(TARVOLUNE_TEST_OUTPUT_DIR) + "/" + name + "-actual.bmp";
        SDL_SaveBMP(screen, actual.c_str());
        ADD_FAILURE() << name << ": " << differences << " pixels differ from " << referencePath(name)
                      << "; this run's picture is " << actual;
    }
}

class SceneTest : public PlayFixture {
protected:
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.advance(17);
            loop->runFrame();
        }
    }
    void launchRock(int x, int y, float vx) {
        ZRBullet& rock = placeRock(x, y);
        rock.setVelocity(vx, 1.7f);
        rock.setMoveInterval(rules::kRockMoveInterval);
        rock.setAnimationInterval(rules::kRockAnimationInterval);
    }
    // A city in trouble: rocks on their way down, a shot in flight, a rock
    // just shot down, two buildings hit a moment ago (explosions, fire,
    // people running).
    void playBusyScene() {
        std::srand(20261215);
        runFrames(60);
        launchRock(60, 30, 0.6f);
        launchRock(170, 70, -0.3f);
        launchRock(265, 110, -0.9f);
        placeRock(building(3).getX(), 206);
        placeRock(building(9).getX(), 206);
        ZRBullet* skyBurst = objects->explosionPool->acquire();
        skyBurst->setPosition(215, 45);
        skyBurst->playOnce(1, 12, 60, 1);
        runFrames(4);
        loop->state().controls.fireLeft = true;
        runFrames(1);
        loop->state().controls.fireLeft = false;
        runFrames(6);
    }
};

TEST_F(SceneTest, Title) {
    ZRSplashScreen title;
    loadTitlePicture(title);
    SDL_BlitSurface(title.picture.get(), &title.sourceRect, video.screen(), nullptr);
    expectMatchesReference(video.screen(), "title");
}

TEST_F(SceneTest, PlayWithRocksShotsExplosionsAndFire) {
    playBusyScene();
    expectMatchesReference(video.screen(), "play");
}

TEST_F(SceneTest, GameOver) {
    playBusyScene();
    for (int b = 0; b < rules::kBuildingCount; ++b) {
        if (b != 6 && building(b).getFrame() == 0) {
            building(b).setFrameRange(1, 7);
            building(b).setAnimationInterval(300);
        }
    }
    loop->state().buildingsLeft = 1;
    placeRock(building(6).getX(), 206);
    clock.advance(17);
    ASSERT_TRUE(loop->runFrame());
    ASSERT_TRUE(loop->cityFell());
    expectMatchesReference(video.screen(), "gameover");
}

}  // namespace
