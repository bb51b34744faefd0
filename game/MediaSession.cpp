#include "MediaSession.h"

#include "PlayRules.h"

#include <SDL_mixer.h>

#include <stdexcept>
#include <string>

namespace {
constexpr int kAudioRate = 22050;
constexpr Uint16 kAudioFormat = AUDIO_S16LSB;
constexpr int kAudioChannels = 2;
constexpr int kAudioChunkSize = 128;

[[noreturn]] void failWith(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }
}  // namespace

// SDL_Init also fails when only the audio driver is missing; that case is
// left to openAudio, which reports it the way players know. Without video
// there is nothing to show, so that is fatal here.
MediaSession::MediaSession() {
    SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
    if (!SDL_WasInit(SDL_INIT_VIDEO)) failWith("cannot start video");
}

MediaSession::~MediaSession() { SDL_Quit(); }

bool MediaSession::openAudio() {
    return Mix_OpenAudio(kAudioRate, kAudioFormat, kAudioChannels, kAudioChunkSize) >= 0;
}

SDL_Surface* MediaSession::openScreen(int bitsPerPixel) {
    SDL_WM_SetCaption(kWindowTitle, kIconTitle);
    SDL_Surface* screen = SDL_SetVideoMode(rules::kScreenWidth, rules::kScreenHeight, bitsPerPixel, 0);
    if (!screen) failWith("cannot set the 320x240 video mode");
    SDL_JoystickEventState(SDL_ENABLE);
    // Without a joystick the game plays with mouse and keyboard alone.
    SDL_JoystickOpen(0);
    SDL_ShowCursor(SDL_DISABLE);
    return screen;
}
