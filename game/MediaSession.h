// Starts and stops the media libraries in the game's fixed order: SDL with
// timer, audio, video and joystick; the mixer at 22050 Hz, 16-bit stereo,
// 128-sample chunks; the 320x240 window; joystick 0; no mouse cursor.
// SDL_Quit runs when the session ends, on every way out.
#pragma once

#include <SDL.h>

class MediaSession {
public:
    // SDL_Init. Throws std::runtime_error when video cannot start.
    MediaSession();
    ~MediaSession();
    MediaSession(const MediaSession&) = delete;
    MediaSession& operator=(const MediaSession&) = delete;

    // Mix_OpenAudio; false when the audio device cannot be opened.
    bool openAudio();

    // Window titles, the video mode, joystick 0 and the hidden cursor. The
    // game asks for the display's own depth (0); the benchmark picks one.
    // Throws std::runtime_error when the video mode cannot be set.
    SDL_Surface* openScreen(int bitsPerPixel = 0);
};

// The game's window and icon titles.
constexpr char kWindowTitle[] = "Tarvolune";
constexpr char kIconTitle[] = "Ombrel";
