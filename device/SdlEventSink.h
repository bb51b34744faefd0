// Delivers device input through SDL's public event queue, as the library's
// own event functions would: an event whose type is disabled
// (SDL_EventState) or refused by the event filter is not posted, and one that
// does not fit in the queue (127 events) is not posted either.
#pragma once

#include "InputSink.h"

class SdlEventSink : public InputSink {
public:
    void holdKey(SDLKey symbol) override;
    bool postKeyPress(const SDL_keysym& key) override;
    bool postQuit() override;
    bool postJoystickButton(Uint8 button, Uint8 state) override;

private:
    static bool post(SDL_Event& event);
};
