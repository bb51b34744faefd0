// The title screen: one still picture shown until the player presses a key,
// a mouse button or a joystick button, or a quit request arrives. The hooks
// let a subclass animate or decorate the title; here they do nothing.
#pragma once

#include "Surface.h"

#include <SDL.h>

#include <memory>

class ZRSplashScreen {
public:
    SDL_Rect sourceRect = {0, 0, 0, 0};  // the part of the picture drawn
    SurfacePtr picture;                  // in the display format

    // Each hook gets the video surface.
    virtual void onShow(SDL_Surface*) {}   // once, before the first pass
    virtual void onFrame(SDL_Surface*) {}  // at the start of every pass
    virtual void onDraw(SDL_Surface*) {}   // after the picture, before the flip
    virtual void onHide(SDL_Surface*) {}   // once, after the last pass
    virtual ~ZRSplashScreen() = default;
};

constexpr char kTitlePictureFile[] = "opening2.bmp";

// True for the event types that end the title: key, mouse button and
// joystick button presses, and a quit request. Releases, motion and
// everything else do not.
bool endsTitle(Uint8 eventType);

// Gives `splash` its picture (whole, from `path`). Throws
// std::runtime_error naming the file when it cannot be loaded.
void loadTitlePicture(ZRSplashScreen& splash, const char* path = kTitlePictureFile);

// Runs the title: drops what is already queued, then redraws the picture
// every pass (one event taken, flip, 10 ms) until an ending event is seen.
void runTitleScreen(ZRSplashScreen& splash);
