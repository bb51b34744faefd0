// The device's input module: the terminal keyboard and the GPIO joystick
// driven from the SDL calls the game makes, their events posted into SDL's
// queue. DeviceHook.cpp routes the game's SDL calls here; tests drive it
// directly with a pseudo-terminal and a FIFO.
#pragma once

#include "JoystickCore.h"
#include "SdlEventSink.h"
#include "TerminalKeyboard.h"

#include <string>

class DeviceInput {
public:
    DeviceInput(std::string gpioDevicePath, std::string terminalPath);
    ~DeviceInput();
    DeviceInput(const DeviceInput&) = delete;
    DeviceInput& operator=(const DeviceInput&) = delete;

    // Video start-up: opens the terminal. False when there is none, in which
    // case video must not start (SDL's error is set).
    bool startVideo();
    // At every mode set, before SDL's own: the terminal goes to character
    // mode. False (SDL's error set) when it cannot; the mode set must fail.
    bool enterVideoMode();
    // Video shutdown: the terminal is handed back and closed.
    void stopVideo();

    // One event pump, before SDL's own: the keyboard first, then one read of
    // the buttons, so both are queued before the caller takes an event.
    void pump();

    JoystickCore& joystick() { return joystick_; }

private:
    SdlEventSink sink_;
    TerminalKeyboard keyboard_;
    JoystickCore joystick_;
    std::string terminalPath_;
};
