// Hands the player's terminal settings back when the program dies of a
// signal while the terminal keyboard has the terminal in character mode.
//
// Two kinds of signal are treated differently:
//  - Requests to stop (SIGINT, SIGTERM): once video is up SDL turns them
//    into a quit event and the game ends normally, restoring the terminal
//    at SDL_Quit. They are only taken when nobody handles them.
//  - Deadly signals (hang-up, crashes, abort, broken pipe, ...): the
//    terminal is restored first, then the signal goes on to what handled it
//    before (SDL's parachute, which shuts SDL down and dies; a sanitizer's
//    report), or to its default action.
// So arm() must come after SDL_Init, once SDL's handlers are in place.
//
// Process-wide by necessity: a signal handler can reach nothing else.
#pragma once

#include <termios.h>

namespace TerminalRescue {

// From now until disarm(), those signals first put `settings` back on `fd`.
void arm(int fd, const termios& settings);

// Gives the signals taken by arm() back to their previous handlers.
void disarm();

bool isArmed();

}  // namespace TerminalRescue
