#include "RandomInput.h"

namespace {
// Buttons 1 and 3 fire; the others must change nothing.
constexpr Uint8 kMouseButtons[] = {1, 1, 1, 3, 3, 3, 2, 4, 5};
// Buttons 10 and 11 fire; 8 would quit and is never pressed.
constexpr Uint8 kJoystickButtons[] = {10, 10, 10, 11, 11, 11, 0, 1, 7, 9, 12, 18};
constexpr SDLKey kHarmlessKeys[] = {SDLK_SPACE, SDLK_a, SDLK_LEFT, SDLK_RIGHT, SDLK_RETURN, SDLK_LCTRL};
}  // namespace

void RandomInput::pushSome() {
    if (roll(4) != 0) return;
    SDL_Event event = nextEvent();
    // A full queue (127 events) refuses the push: the player pressed
    // faster than the game reads, and that press is lost, as in SDL.
    if (SDL_PushEvent(&event) == 0) ++pushed_;
}

SDL_Event RandomInput::nextEvent() {
    switch (roll(6)) {
        case 0:
        case 1:
            return mouseButton();
        case 2:
        case 3:
            return joystickButton();
        case 4:
            return harmlessKey();
        default: {
            SDL_Event motion = {};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.x = static_cast<Uint16>(roll(320));
            motion.motion.y = static_cast<Uint16>(roll(240));
            return motion;
        }
    }
}

SDL_Event RandomInput::mouseButton() {
    SDL_Event event = {};
    event.type = roll(2) ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = kMouseButtons[roll(sizeof kMouseButtons)];
    event.button.state = event.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<Uint16>(roll(320));
    event.button.y = static_cast<Uint16>(roll(240));
    return event;
}

SDL_Event RandomInput::joystickButton() {
    SDL_Event event = {};
    event.type = roll(2) ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    event.jbutton.button = kJoystickButtons[roll(sizeof kJoystickButtons)];
    event.jbutton.state = event.type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

SDL_Event RandomInput::harmlessKey() {
    SDL_Event event = {};
    event.type = roll(2) ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = event.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = kHarmlessKeys[roll(sizeof kHarmlessKeys / sizeof kHarmlessKeys[0])];
    return event;
}
