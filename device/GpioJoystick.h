// The handheld's push buttons as joystick 0: one joystick with 19 buttons and
// no axes, hats or balls, read as a little-endian 32-bit word of button bits
// from the GPIO device. Bit i is button i. Changes go to an InputSink.
//
// The six operations are the joystick driver's entry points; the joystick
// core (JoystickCore here, SDL's own in a rebuilt library) calls them.
#pragma once

#include "InputSink.h"

#include <SDL.h>

#include <optional>
#include <string>

class GpioJoystick {
public:
    static constexpr int buttonCount = 19;

    // `devicePath` is the GPIO device; nothing is opened until open().
    GpioJoystick(InputSink& sink, std::string devicePath);
    ~GpioJoystick();
    GpioJoystick(const GpioJoystick&) = delete;
    GpioJoystick& operator=(const GpioJoystick&) = delete;

    // Announces the driver on standard output and answers the number of
    // joysticks: always 1, whether or not the device exists.
    static int init();
    static const char* name(int index);

    // Opens the device read-write and non-blocking. On failure prints
    // "GPIO OPEN FAIL" and answers false; the joystick stays closed.
    bool open();

    // One non-blocking read of the button word; every change of bits 0..18
    // since the previous read is reported, lowest bit first. Bytes the read
    // did not deliver count as 0, so a failed read releases every button.
    void update();

    void close();
    static void quit();

    bool isOpen() const { return hwdata_.has_value(); }
    // The whole word of the last update (bits 19..31 included); 0 when closed.
    Uint32 lastButtons() const { return hwdata_ ? hwdata_->last_buttons : 0; }

private:
    // What the driver keeps for an open joystick.
    struct joystick_hwdata {
        int fd;
        Uint32 last_buttons;
    };

    InputSink& sink_;
    std::string devicePath_;
    std::optional<joystick_hwdata> hwdata_;
};
