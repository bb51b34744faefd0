// Stands in for SDL's joystick core in front of the GPIO joystick: the part
// of SDL_Joystick* calls that the game (or any caller) can make. SDL itself
// never sees this joystick, so the handle it hands out is opaque and only
// means something to these functions; the device hook routes every public
// SDL joystick call that takes a handle here, so none reaches SDL.
#pragma once

#include "GpioJoystick.h"

#include <SDL.h>

#include <string>

class JoystickCore {
public:
    JoystickCore(InputSink& sink, std::string devicePath);
    JoystickCore(const JoystickCore&) = delete;
    JoystickCore& operator=(const JoystickCore&) = delete;

    // The joystick subsystem starting and stopping (SDL_Init / SDL_Quit).
    // Stopping closes the joystick if the game left it open.
    void start();
    void stop();
    bool isStarted() const { return started_; }

    // Always 1 on the device, started or not.
    int count() const { return 1; }
    // Null with SDL's error set for an index outside the started joysticks.
    const char* name(int index) const;

    // The first open of index 0 opens the device; later ones share it.
    // Null when the index is out of range or the device cannot be opened.
    SDL_Joystick* open(int index);
    bool isOpen(int index) const;
    void close(SDL_Joystick* joystick);

    int indexOf(SDL_Joystick* joystick) const;
    int buttonCount(SDL_Joystick* joystick) const;
    // Axes, hats and balls: the device has none.
    int emptyCount(SDL_Joystick* joystick) const;
    Uint8 button(SDL_Joystick* joystick, int button) const;

    // One read of the device if it is open and any joystick event type is
    // enabled, as SDL's pump does for its own joysticks.
    void pump();
    // Unconditional update, for SDL_JoystickUpdate.
    void update();

private:
    bool isHandle(SDL_Joystick* joystick) const;
    SDL_Joystick* handle();
    int startedCount() const { return started_ ? 1 : 0; }

    GpioJoystick joystick_;
    bool started_ = false;
    int references_ = 0;
};
