// The one place the engine and the game read the millisecond clock.
// Production code reads SDL_GetTicks; tests install their own source so they
// can step time by hand (including across the 32-bit wrap-around).
#pragma once

#include <SDL.h>

// Milliseconds from the installed source (SDL_GetTicks unless a test set one).
Uint32 currentTicks();

// Installs a source of milliseconds; a null pointer restores SDL_GetTicks.
void setTicksSource(Uint32 (*source)());
