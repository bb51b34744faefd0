/*
 * Turns SDL events into the three play controls. applyControlEvent clears quitRequested and sets
 * it again only for a window quit, an Escape or q key press, or a press of joystick button 8.
 * Mouse and joystick button events go to helpers that set a fire flag to the button's pressed
 * state. pollControls applies at most one event per call, so a fire flag stays as it is across
 * frames until its own release arrives.
 */
#include "ControlState.h"

namespace {

constexpr Uint8 kMouseFireLeft = 1;
constexpr Uint8 kMouseFireRight = 3;
constexpr Uint8 kJoyQuit = 8;
constexpr Uint8 kJoyFireLeft = 10;
constexpr Uint8 kJoyFireRight = 11;

void applyMouseButton(ControlState& controls, Uint8 button, bool pressed) {
    if (button == kMouseFireLeft) controls.fireLeft = pressed;
    if (button == kMouseFireRight) controls.fireRight = pressed;
}

// Button 8 quits on its press only; its release, like any other button's,
// does nothing.
void applyJoyButton(ControlState& controls, Uint8 button, bool pressed) {
    if (button == kJoyFireLeft) controls.fireLeft = pressed;
    if (button == kJoyFireRight) controls.fireRight = pressed;
    if (button == kJoyQuit && pressed) controls.quitRequested = true;
}

}  // namespace

void applyControlEvent(ControlState& controls, const SDL_Event& event) {
    // Only the quit flag is reset per event; the fire flags keep their held state, so a held
    // button fires on every frame until its release event.
    controls.quitRequested = false;
    switch (event.type) {
        case SDL_QUIT:
            controls.quitRequested = true;
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_q)
                controls.quitRequested = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            applyMouseButton(controls, event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            applyJoyButton(controls, event.jbutton.button, event.type == SDL_JOYBUTTONDOWN);
            break;
        default:
            break;
    }
}

void pollControls(ControlState& controls) {
    SDL_Event event;
    // With nothing pending the fire flags stay untouched, so a held gun keeps firing through
    // frames that bring no event.
    if (!SDL_PollEvent(&event)) {
        controls.quitRequested = false;
        return;
    }
    applyControlEvent(controls, event);
}
