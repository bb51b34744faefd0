// Where the device input backends deliver what they read: SDL's event queue
// in the game (SdlEventSink), a recorder in tests, or the media library's own
// event functions if the backends are ever compiled into a rebuilt SDL.
#pragma once

#include <SDL.h>

class InputSink {
public:
    virtual ~InputSink() = default;

    // The keyboard's bookkeeping for a press, made whether or not an event is
    // posted: modifiers none and `symbol` held in the key-state table (the
    // terminal never reports a release, so it stays held).
    virtual void holdKey(SDLKey symbol) = 0;

    // An SDL_KEYDOWN carrying `key`. True when the event reached the queue.
    virtual bool postKeyPress(const SDL_keysym& key) = 0;

    // An SDL_QUIT request. True when the event reached the queue.
    virtual bool postQuit() = 0;

    // A button of joystick 0 changed to `state` (SDL_PRESSED or
    // SDL_RELEASED). True when the event reached the queue.
    virtual bool postJoystickButton(Uint8 button, Uint8 state) = 0;
};
