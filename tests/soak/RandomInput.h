// A player made of dice: from a fixed seed, pushes a random mix of mouse
// and joystick presses and releases, motion and harmless keys into SDL's
// queue. It never asks to quit: no quit request, no Escape, no q and no
// joystick button 8, so play ends only when the city falls.
#pragma once

#include <SDL.h>

#include <random>

class RandomInput {
public:
    explicit RandomInput(std::uint32_t seed) : dice_(seed) {}

    // Called once a frame; pushes an event about one frame in four, so the
    // game, which takes one a frame, keeps the queue short.
    void pushSome();

    int pushed() const { return pushed_; }

private:
    SDL_Event nextEvent();
    SDL_Event mouseButton();
    SDL_Event joystickButton();
    SDL_Event harmlessKey();
    int roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(dice_); }

    std::mt19937 dice_;
    int pushed_ = 0;
};
