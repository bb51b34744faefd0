// Hands the player's terminal settings back when the program dies of a
// signal while the terminal keyboard has the terminal in character mode.
//
// Only signals nobody else handles are taken. SDL turns SIGINT and SIGTERM
// into a quit request once video is up, and its parachute catches
// SIGSEGV, SIGBUS, SIGFPE and SIGQUIT and ends in exit(); both roads reach
// the normal shutdown or exit(), where the keyboard itself restores the
// terminal. So arm() must run after SDL_Init; whatever still has its default
// action then (hang-up, broken pipe, abort, ...) restores and dies as before.
//
// Process-wide by necessity: a signal handler can reach nothing else.
#pragma once

#include <termios.h>

namespace TerminalRescue {

// From now until disarm(), a fatal signal first puts `settings` back on `fd`.
void arm(int fd, const termios& settings);

// Gives the signals taken by arm() their default action again.
void disarm();

bool isArmed();

}  // namespace TerminalRescue
