// tarvolune-bare: the floor for the game's memory and CPU figures. It starts
// SDL and the mixer and opens the window exactly as the game does, then only
// presents an empty frame 60 times a second until asked to quit: no
// pictures, no sounds, no sprites.
#include <SDL.h>
#include <SDL_mixer.h>

namespace {

bool quitRequested() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return true;
    }
    return false;
}

}  // namespace

int main(int, char**) {
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128) < 0) return 1;
    SDL_WM_SetCaption("Tarvolune", "Ombrel");
    SDL_Surface* screen = SDL_SetVideoMode(320, 240, 0, 0);
    if (!screen) return 1;
    SDL_JoystickEventState(SDL_ENABLE);
    SDL_JoystickOpen(0);
    SDL_ShowCursor(SDL_DISABLE);
    while (!quitRequested()) {
        SDL_Flip(screen);
        SDL_Delay(1000 / 60);
    }
    Mix_CloseAudio();
    SDL_Quit();
    return 0;
}
