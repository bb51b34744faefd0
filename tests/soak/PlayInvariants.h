// What must hold after every frame of play, whatever the input: the count of
// standing buildings is the one the rules keep, a pool member that has left
// the screen (or hidden itself) is given back by the next frame, and the one
// shot is never handed out twice or faster than its fire interval allows.
#pragma once

#include "GameObjects.h"
#include "PlayLoop.h"

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

class PlayInvariants {
public:
    // Starts watching a new game's objects.
    explicit PlayInvariants(const GameObjects& objects);

    // Checks the state left by the frame just run at `now`; answers the
    // first broken rule, or an empty string.
    std::string afterFrame(const PlayState& state, Uint32 now);

    int shotsLaunched() const { return shotsLaunched_; }

private:
    std::string checkBuildings(const PlayState& state) const;
    std::string checkPool(const char* name, ZRBulletPool& pool);
    std::string checkShot(Uint32 now);
    std::string checkFlight(const ZRBullet& shot);

    const GameObjects& objects_;
    // Frames in a row each pool member has been in use while off the screen
    // or hidden, by member.
    std::map<const ZRBullet*, int> framesAway_;
    bool shotWasInUse_ = false;
    // The flight in progress: its velocity and motion steps made so far.
    float flightVx_ = 0;
    float flightVy_ = 0;
    float flightSteps_ = 0;
    bool shotLaunchedBefore_ = false;
    Uint32 lastLaunch_ = 0;
    int shotsLaunched_ = 0;
};
