// The three play controls and the mapping of input events to them.
// Mouse button 1 / joystick button 10 fire the left gun, mouse button 3 /
// joystick button 11 the right gun; Escape, q, joystick button 8 and a quit
// request end play.
#pragma once

#include <SDL.h>

struct ControlState {
    bool fireLeft = false;   // held: the left gun tries to fire every frame
    bool fireRight = false;  // held: the right gun tries to fire every frame
    bool quitRequested = false;  // the event taken this frame asks to quit
};

// Takes at most one pending event (SDL_PollEvent) and applies it; with no
// event pending, only clears quitRequested.
void pollControls(ControlState& controls);

// Applies one event: quitRequested is set anew, the fire flags change only
// on their own presses and releases.
void applyControlEvent(ControlState& controls, const SDL_Event& event);
