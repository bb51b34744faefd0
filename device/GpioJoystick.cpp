#include "GpioJoystick.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Lines on standard output are part of the device's start-up protocol; flush
// each one so they keep their order when stdout is a pipe.
void sayLine(const char* line)
{
    std::puts(line);
    std::fflush(stdout);
}

}  // namespace

GpioJoystick::GpioJoystick(InputSink& sink, std::string devicePath)
    : sink_(sink), devicePath_(std::move(devicePath))
{
}

GpioJoystick::~GpioJoystick()
{
    close();
}

int GpioJoystick::init()
{
    sayLine("SDL_SYS_JoystickInit");
    return 1;
}

const char* GpioJoystick::name(int)
{
    return "KIV Joy";
}

bool GpioJoystick::open()
{
    if (hwdata_) {
        return true;
    }
    int fd = ::open(devicePath_.c_str(), O_RDWR | O_NONBLOCK);
    if (fd < 0) {
        sayLine("GPIO OPEN FAIL");
        return false;
    }
    // Starting from "all up" makes a button held at open show as a press.
    hwdata_ = joystick_hwdata{fd, 0};
    return true;
}

void GpioJoystick::update()
{
    if (!hwdata_) {
        return;
    }
    unsigned char bytes[4] = {0, 0, 0, 0};
    // The count is deliberately not examined: whatever was not delivered
    // stays 0, which is how the device reports "no button".
    ssize_t ignored = ::read(hwdata_->fd, bytes, sizeof bytes);
    (void)ignored;
    Uint32 word = Uint32(bytes[0]) | Uint32(bytes[1]) << 8 | Uint32(bytes[2]) << 16 |
                  Uint32(bytes[3]) << 24;

    Uint32 changed = word ^ hwdata_->last_buttons;
    for (int button = 0; button < buttonCount; ++button) {
        Uint32 bit = Uint32(1) << button;
        if (changed & bit) {
            sink_.postJoystickButton(Uint8(button), (word & bit) ? SDL_PRESSED : SDL_RELEASED);
        }
    }
    hwdata_->last_buttons = word;
}

void GpioJoystick::close()
{
    if (hwdata_) {
        ::close(hwdata_->fd);
        hwdata_.reset();
    }
}

void GpioJoystick::quit()
{
}
