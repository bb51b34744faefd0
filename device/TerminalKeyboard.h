// The controlling terminal as the keyboard. Each character read at an event
// pump becomes one key press whose symbol is the character's code; Ctrl-C
// becomes a quit request. No releases, modifiers or repeat exist. While a
// video mode is set the terminal runs without canonical input, echo or
// signal characters; closing the keyboard hands the player's settings back.
//
// The operations are the ones the video driver calls, in the order it calls
// them: openKeyboard at video start-up, enterTerminalMode at every mode set,
// pumpConsoleEvents at every pump, closeKeyboard at video shutdown.
#pragma once

#include "InputSink.h"

#include <SDL.h>

#include <string>
#include <termios.h>

class TerminalKeyboard {
public:
    static constexpr int maxReadBytes = 8192;

    // `terminalPath` is "/dev/tty" on the device; tests pass a pseudo-terminal.
    explicit TerminalKeyboard(InputSink& sink, std::string terminalPath = "/dev/tty");
    ~TerminalKeyboard();  // closeKeyboard: the terminal is always handed back
    TerminalKeyboard(const TerminalKeyboard&) = delete;
    TerminalKeyboard& operator=(const TerminalKeyboard&) = delete;

    // Opens the terminal read-write once; answers the descriptor, negative
    // when the terminal cannot be opened (no error text is set).
    int openKeyboard();

    // Switches the terminal to character mode, discarding pending input.
    // Answers the descriptor, or -1 with SDL's error set ("Unable to get
    // terminal attributes" / "Unable to set terminal attributes") after
    // closing the keyboard.
    int enterTerminalMode();

    // Reads what the player typed and posts it; answers the events posted.
    int pumpConsoleEvents();

    // Puts the settings found at the first enterTerminalMode back.
    void leaveTerminalMode();
    void closeKeyboard();

    // The library's key function as the device has it: presses only, Ctrl-C
    // as quit. True when an event was posted.
    bool postKeyPress(Uint8 state, const SDL_keysym& key);

    int fd() const { return keyboardFd; }
    // True from the first enterTerminalMode until the settings are put back.
    bool isInTerminalMode() const { return haveSavedTermios; }
    // The player's settings; meaningful while isInTerminalMode().
    const termios& originalSettings() const { return savedTermios; }

private:
    bool hasInput() const;

    InputSink& sink_;
    std::string terminalPath_;
    int keyboardFd = -1;
    termios savedTermios{};
    bool haveSavedTermios = false;
};
