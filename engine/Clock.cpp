/*
 * Routes every clock read through one swappable function pointer, which falls back to SDL_GetTicks
 * when given null.
 */
#include "Clock.h"

namespace {
Uint32 (*ticksSource)() = SDL_GetTicks;
}

Uint32 currentTicks() { return ticksSource(); }

void setTicksSource(Uint32 (*source)()) { ticksSource = source ? source : SDL_GetTicks; }
