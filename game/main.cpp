// Tarvolune: rocks fall on a city of twelve buildings; two guns share one
// plasma shot; the score is the time the city survives.

#include "GameObjects.h"
#include "MediaSession.h"
#include "PlayLoop.h"
#include "SoundEffects.h"
#include "ZRSplashScreen.h"

#include <SDL_mixer.h>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

void showTitle() {
    ZRSplashScreen splash;
    loadTitlePicture(splash);
    runTitleScreen(splash);
}

// Halts the two channels the game's sounds mostly use; after a lost game
// the final frame stays up before the window closes.
void finishPlay(GameObjects& objects, bool cityFell) {
    Mix_HaltChannel(0);
    Mix_HaltChannel(1);
    if (cityFell) SDL_Delay(rules::kGameOverPause);
    objects.cityBackground.reset();
}

void play(const SoundEffects& sounds) {
    std::unique_ptr<GameObjects> objects = buildGameObjects();
    PlayLoop loop(*objects, sounds, startScoreClock());
    runPlayLoop(loop);
    finishPlay(*objects, loop.cityFell());
}

int runGame() {
    MediaSession media;
    if (!media.openAudio()) {
        std::puts("Unable to open audio!");
        return 1;
    }
    SoundEffects sounds = loadSoundEffects();
    media.openScreen();
    showTitle();
    play(sounds);
    return 0;
}

}  // namespace

int main(int, char**) {
    try {
        return runGame();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvolune: %s\n", error.what());
        return 1;
    }
}
