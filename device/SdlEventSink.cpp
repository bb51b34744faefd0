#include "SdlEventSink.h"

void SdlEventSink::holdKey(SDLKey symbol)
{
    SDL_SetModState(KMOD_NONE);
    // SDL hands out its own key-state table; a press from the terminal is
    // recorded there like one from SDL's keyboard drivers.
    SDL_GetKeyState(nullptr)[symbol] = SDL_PRESSED;
}

bool SdlEventSink::postKeyPress(const SDL_keysym& key)
{
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.which = 0;
    event.key.state = SDL_PRESSED;
    event.key.keysym = key;
    return post(event);
}

bool SdlEventSink::postQuit()
{
    SDL_Event event{};
    event.quit.type = SDL_QUIT;
    return post(event);
}

bool SdlEventSink::postJoystickButton(Uint8 button, Uint8 state)
{
    SDL_Event event{};
    event.jbutton.type = state == SDL_PRESSED ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
    event.jbutton.which = 0;
    event.jbutton.button = button;
    event.jbutton.state = state;
    return post(event);
}

bool SdlEventSink::post(SDL_Event& event)
{
    if (SDL_EventState(event.type, SDL_QUERY) != SDL_ENABLE) {
        return false;
    }
    // SDL_PushEvent skips the filter that SDL's own drivers honour.
    SDL_EventFilter filter = SDL_GetEventFilter();
    if (filter != nullptr && filter(&event) == 0) {
        return false;
    }
    // A full queue refuses the event; it must not count as posted.
    return SDL_PushEvent(&event) == 0;
}
