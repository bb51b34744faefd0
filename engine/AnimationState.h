// One saved copy of a sprite's running animation state. A sprite keeps four
// of these on its animation stack so that a counted sequence can run on top
// of another and hand back to it when its passes are done.
#pragma once

#include <SDL.h>

struct AnimationState {
    Uint32 frame = 0;              // current frame index when the state was saved
    Uint32 firstFrame = 0;         // first frame of the sequence
    Uint32 lastFrame = 0;          // last frame of the sequence
    bool loopForever = false;      // the sequence repeats without end
    int loopsLeft = 0;             // passes still to play when saved
    Uint32 animationInterval = 0;  // ms between frame steps; 0 = stopped
};
