/*
 * Turns SDL events into short texts and drains SDL's queue into a list of them, so a test can
 * compare a whole queue at once. Fields that hold their usual value are left out and any other
 * value is appended. An unexpected state, modifier or joystick therefore shows up in the failure
 * text.
 */
#include "QueuedEvents.h"

namespace {

std::string describeKey(const SDL_KeyboardEvent& key)
{
    std::string text = "key " + std::to_string(int(key.keysym.sym)) + "/" +
                       std::to_string(int(key.keysym.scancode));
    // Only an unusual state is appended; a released key would read, for example, "key 113/113
    // state 0".
    if (key.state != SDL_PRESSED) {
        text += " state " + std::to_string(int(key.state));
    }
    if (key.keysym.mod != KMOD_NONE) {
        text += " mod " + std::to_string(int(key.keysym.mod));
    }
    if (key.keysym.unicode != 0) {
        text += " unicode " + std::to_string(int(key.keysym.unicode));
    }
    if (key.which != 0) {
        text += " which " + std::to_string(int(key.which));
    }
    return text;
}

// expectedState is the state that matches the event type, so a normal "down" or "up" omits its
// state.
std::string describeButton(const char* name, const SDL_JoyButtonEvent& button, Uint8 expectedState)
{
    std::string text = std::string(name) + " " + std::to_string(int(button.button));
    if (button.which != 0) {
        text += " which " + std::to_string(int(button.which));
    }
    if (button.state != expectedState) {
        text += " state " + std::to_string(int(button.state));
    }
    return text;
}

}  // namespace

std::string describeEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
        return describeKey(event.key);
    case SDL_QUIT:
        return "quit";
    case SDL_JOYBUTTONDOWN:
        return describeButton("down", event.jbutton, SDL_PRESSED);
    case SDL_JOYBUTTONUP:
        return describeButton("up", event.jbutton, SDL_RELEASED);
    default:
        return "type " + std::to_string(int(event.type));
    }
}

std::vector<std::string> takeQueuedEvents()
{
    std::vector<std::string> events;
    SDL_Event event;
    // SDL_GETEVENT removes events without pumping, so no device is polled while draining. The loop
    // ends when the call returns 0 for an empty queue or -1 for an error.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS) == 1) {
        events.push_back(describeEvent(event));
    }
    return events;
}
