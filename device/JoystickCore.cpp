/*
 * Keeps SDL's joystick bookkeeping for the single GPIO joystick: a started flag set by start and
 * cleared by stop, and a count of opens. The handle given out is the address of the wrapped
 * GpioJoystick. Every call that takes a handle accepts it only while the count is above zero. The
 * device opens at the first open and closes at the last close or at stop.
 */
#include "JoystickCore.h"

namespace {

// Any one of the five joystick event types being enabled is enough. With all of them disabled,
// pump skips the device, while update still reads it.
bool joystickEventsEnabled()
{
    for (Uint8 type : {SDL_JOYAXISMOTION, SDL_JOYBALLMOTION, SDL_JOYHATMOTION, SDL_JOYBUTTONDOWN,
                       SDL_JOYBUTTONUP}) {
        if (SDL_EventState(type, SDL_QUERY) == SDL_ENABLE) {
            return true;
        }
    }
    return false;
}

}  // namespace

JoystickCore::JoystickCore(InputSink& sink, std::string devicePath)
    : joystick_(sink, std::move(devicePath))
{
}

void JoystickCore::start()
{
    if (!started_) {
        GpioJoystick::init();
        started_ = true;
    }
}

void JoystickCore::stop()
{
    if (!started_) {
        return;
    }
    joystick_.close();
    // From here on, handles the game still holds no longer pass isHandle.
    references_ = 0;
    GpioJoystick::quit();
    started_ = false;
}

const char* JoystickCore::name(int index) const
{
    // Before start, startedCount is 0, so even index 0 fails with "There are 0 joysticks
    // available".
    if (index < 0 || index >= startedCount()) {
        SDL_SetError("There are %d joysticks available", startedCount());
        return nullptr;
    }
    return GpioJoystick::name(index);
}

SDL_Joystick* JoystickCore::open(int index)
{
    if (index < 0 || index >= startedCount()) {
        SDL_SetError("There are %d joysticks available", startedCount());
        return nullptr;
    }
    // A failed device open leaves references_ at 0, so the next open tries the device again.
    if (references_ == 0 && !joystick_.open()) {
        return nullptr;
    }
    ++references_;
    return handle();
}

bool JoystickCore::isOpen(int index) const
{
    return index == 0 && references_ > 0;
}

void JoystickCore::close(SDL_Joystick* joystick)
{
    if (!isHandle(joystick)) {
        return;
    }
    // Two opens need two closes before the device closes.
    if (--references_ == 0) {
        joystick_.close();
    }
}

int JoystickCore::indexOf(SDL_Joystick* joystick) const
{
    return isHandle(joystick) ? 0 : -1;
}

int JoystickCore::buttonCount(SDL_Joystick* joystick) const
{
    return isHandle(joystick) ? GpioJoystick::buttonCount : -1;
}

int JoystickCore::emptyCount(SDL_Joystick* joystick) const
{
    return isHandle(joystick) ? 0 : -1;
}

Uint8 JoystickCore::button(SDL_Joystick* joystick, int button) const
{
    if (!isHandle(joystick)) {
        return 0;
    }
    if (button < 0 || button >= GpioJoystick::buttonCount) {
        SDL_SetError("Joystick only has %d buttons", GpioJoystick::buttonCount);
        return 0;
    }
    // Every change of the low bits is reported, so the stored word is
    // exactly the button table SDL's core would keep.
    return (joystick_.lastButtons() >> button) & 1 ? SDL_PRESSED : SDL_RELEASED;
}

void JoystickCore::pump()
{
    if (references_ > 0 && joystickEventsEnabled()) {
        joystick_.update();
    }
}

void JoystickCore::update()
{
    if (references_ > 0) {
        joystick_.update();
    }
}

bool JoystickCore::isHandle(SDL_Joystick* joystick) const
{
    if (joystick == nullptr || references_ == 0 ||
        joystick != reinterpret_cast<const SDL_Joystick*>(&joystick_)) {
        SDL_SetError("Joystick hasn't been opened yet");
        return false;
    }
    return true;
}

SDL_Joystick* JoystickCore::handle()
{
    // Never dereferenced: it only has to be unique and non-null.
    return reinterpret_cast<SDL_Joystick*>(&joystick_);
}
