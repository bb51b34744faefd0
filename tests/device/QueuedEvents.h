// SDL's queued events as short texts, taken without pumping, so a test
// compares a whole queue at once:
//   "key <symbol>/<scancode>"  SDL_KEYDOWN (anything unexpected is appended)
//   "quit"                     SDL_QUIT
//   "down <button>"            SDL_JOYBUTTONDOWN of joystick 0
//   "up <button>"              SDL_JOYBUTTONUP of joystick 0
//   "type <number>"            any other event
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

std::string describeEvent(const SDL_Event& event);
std::vector<std::string> takeQueuedEvents();
