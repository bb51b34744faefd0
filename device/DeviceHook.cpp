// Puts the device input module into the game without the game knowing: the
// link wraps these SDL functions (GNU ld --wrap, see CMakeLists.txt), so the
// game's calls land here, do the device's part and go on to SDL's own
// (__real_...). Debian's SDL 1.2 does not export its driver entry points,
// which is why the backends sit in front of SDL rather than inside it.
//
// The GPIO device is TARVOLUNE_GPIO_DEVICE from the build, unless the
// environment variable of the same name names another path at run time.
#include "DeviceInput.h"

#include <SDL.h>

#include <cstdlib>

#ifndef TARVOLUNE_GPIO_DEVICE
#define TARVOLUNE_GPIO_DEVICE "/dev/GPIO"
#endif

extern "C" {
int __real_SDL_Init(Uint32 flags);
int __real_SDL_InitSubSystem(Uint32 flags);
void __real_SDL_QuitSubSystem(Uint32 flags);
void __real_SDL_Quit(void);
SDL_Surface* __real_SDL_SetVideoMode(int width, int height, int bitsPerPixel, Uint32 flags);
int __real_SDL_PollEvent(SDL_Event* event);
void __real_SDL_PumpEvents(void);
}

namespace {

const char* gpioDevicePath()
{
    const char* fromEnvironment = std::getenv("TARVOLUNE_GPIO_DEVICE");
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment
                                                                  : TARVOLUNE_GPIO_DEVICE;
}

// The module lives as long as the process: wrapped functions have no other
// place to find it. Its destructor runs at exit() and hands the terminal back.
DeviceInput& device()
{
    static DeviceInput instance(gpioDevicePath(), "/dev/tty");
    return instance;
}

int startSubsystems(Uint32 flags, int (*startInSdl)(Uint32))
{
    bool videoStartsHere = (flags & SDL_INIT_VIDEO) != 0 && SDL_WasInit(SDL_INIT_VIDEO) == 0;
    // The terminal is opened before SDL's video driver starts: fbcon, run as
    // root, detaches the process from its controlling terminal, after which
    // "/dev/tty" can no longer be opened; a descriptor opened before still
    // reads what the player types. Without a terminal SDL starts nothing,
    // as when its video driver fails.
    if (videoStartsHere && !device().startVideo()) {
        return -1;
    }
    int result = startInSdl(flags);
    if (videoStartsHere && SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        device().stopVideo();
    }
    if ((flags & SDL_INIT_JOYSTICK) != 0 && SDL_WasInit(SDL_INIT_JOYSTICK) != 0) {
        device().joystick().start();
    }
    return result;
}

void stopSubsystems(Uint32 flags)
{
    if ((flags & SDL_INIT_VIDEO) != 0) {
        device().stopVideo();
    }
    if ((flags & SDL_INIT_JOYSTICK) != 0) {
        device().joystick().stop();
    }
}

}  // namespace

extern "C" {

int __wrap_SDL_Init(Uint32 flags)
{
    return startSubsystems(flags, __real_SDL_Init);
}

int __wrap_SDL_InitSubSystem(Uint32 flags)
{
    return startSubsystems(flags, __real_SDL_InitSubSystem);
}

// SDL goes first: on a console, fbcon puts back the terminal settings it
// found at its mode set, which were already our character mode; the
// player's own settings must be the last ones applied.
void __wrap_SDL_QuitSubSystem(Uint32 flags)
{
    __real_SDL_QuitSubSystem(flags);
    stopSubsystems(flags);
}

void __wrap_SDL_Quit(void)
{
    __real_SDL_Quit();
    stopSubsystems(SDL_INIT_EVERYTHING);
}

SDL_Surface* __wrap_SDL_SetVideoMode(int width, int height, int bitsPerPixel, Uint32 flags)
{
    // SDL would start video itself here; doing it first keeps the order of
    // start-up, so SDL's signal handlers exist before the terminal changes.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 &&
        startSubsystems(SDL_INIT_VIDEO, __real_SDL_InitSubSystem) < 0) {
        return nullptr;
    }
    if (!device().enterVideoMode()) {
        return nullptr;
    }
    return __real_SDL_SetVideoMode(width, height, bitsPerPixel, flags);
}

int __wrap_SDL_PollEvent(SDL_Event* event)
{
    device().pump();
    return __real_SDL_PollEvent(event);
}

void __wrap_SDL_PumpEvents(void)
{
    device().pump();
    __real_SDL_PumpEvents();
}

// SDL's own wait pumps from inside SDL, out of the wrap's reach.
int __wrap_SDL_WaitEvent(SDL_Event* event)
{
    for (;;) {
        __wrap_SDL_PumpEvents();
        switch (SDL_PeepEvents(event, 1, SDL_GETEVENT, SDL_ALLEVENTS)) {
        case -1:
            return 0;
        case 1:
            return 1;
        default:
            SDL_Delay(10);
        }
    }
}

// Joystick 0 is the GPIO joystick; no handle of it ever reaches SDL.
int __wrap_SDL_NumJoysticks(void)
{
    return device().joystick().count();
}

const char* __wrap_SDL_JoystickName(int index)
{
    return device().joystick().name(index);
}

SDL_Joystick* __wrap_SDL_JoystickOpen(int index)
{
    return device().joystick().open(index);
}

int __wrap_SDL_JoystickOpened(int index)
{
    return device().joystick().isOpen(index) ? 1 : 0;
}

int __wrap_SDL_JoystickIndex(SDL_Joystick* joystick)
{
    return device().joystick().indexOf(joystick);
}

int __wrap_SDL_JoystickNumAxes(SDL_Joystick* joystick)
{
    return device().joystick().emptyCount(joystick);
}

int __wrap_SDL_JoystickNumBalls(SDL_Joystick* joystick)
{
    return device().joystick().emptyCount(joystick);
}

int __wrap_SDL_JoystickNumHats(SDL_Joystick* joystick)
{
    return device().joystick().emptyCount(joystick);
}

int __wrap_SDL_JoystickNumButtons(SDL_Joystick* joystick)
{
    return device().joystick().buttonCount(joystick);
}

void __wrap_SDL_JoystickUpdate(void)
{
    device().joystick().update();
}

Sint16 __wrap_SDL_JoystickGetAxis(SDL_Joystick* joystick, int)
{
    if (device().joystick().indexOf(joystick) == 0) {
        SDL_SetError("Joystick only has 0 axes");
    }
    return 0;
}

Uint8 __wrap_SDL_JoystickGetHat(SDL_Joystick* joystick, int)
{
    if (device().joystick().indexOf(joystick) == 0) {
        SDL_SetError("Joystick only has 0 hats");
    }
    return 0;
}

int __wrap_SDL_JoystickGetBall(SDL_Joystick* joystick, int, int*, int*)
{
    if (device().joystick().indexOf(joystick) == 0) {
        SDL_SetError("Joystick only has 0 balls");
    }
    return -1;
}

Uint8 __wrap_SDL_JoystickGetButton(SDL_Joystick* joystick, int button)
{
    return device().joystick().button(joystick, button);
}

void __wrap_SDL_JoystickClose(SDL_Joystick* joystick)
{
    device().joystick().close(joystick);
}

}  // extern "C"
