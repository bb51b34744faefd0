#include "DeviceInput.h"

#include "TerminalRescue.h"

DeviceInput::DeviceInput(std::string gpioDevicePath, std::string terminalPath)
    : keyboard_(sink_, terminalPath), joystick_(sink_, std::move(gpioDevicePath)),
      terminalPath_(std::move(terminalPath))
{
}

DeviceInput::~DeviceInput()
{
    // Reached from exit() too, an error exit included: the terminal goes
    // back before the process ends.
    stopVideo();
}

bool DeviceInput::startVideo()
{
    if (keyboard_.openKeyboard() < 0) {
        SDL_SetError("Unable to open the terminal %s", terminalPath_.c_str());
        return false;
    }
    return true;
}

bool DeviceInput::enterVideoMode()
{
    // A mode set without video start-up starts video first, as SDL does.
    if (!startVideo()) {
        return false;
    }
    if (keyboard_.enterTerminalMode() < 0) {
        // The keyboard closed itself and handed the terminal back.
        TerminalRescue::disarm();
        return false;
    }
    TerminalRescue::arm(keyboard_.fd(), keyboard_.originalSettings());
    return true;
}

void DeviceInput::stopVideo()
{
    keyboard_.closeKeyboard();
    TerminalRescue::disarm();
}

void DeviceInput::pump()
{
    keyboard_.pumpConsoleEvents();
    joystick_.pump();
}
