// The mapping of input events to the three play controls.
#include "ControlState.h"

#include "HeadlessVideo.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// In the SDL_Event union, type and key.type share storage. Both are set so the event reads the
// same either way, and its state follows from its type.
SDL_Event key(Uint8 type, SDLKey sym) {
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = sym;
    return event;
}

// SDL 1.2 numbers mouse buttons 1 left, 2 middle, 3 right, and 4 and 5 for the wheel.
SDL_Event mouse(Uint8 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

// The joystick index defaults to 0. One case passes 3 to show the index is not checked.
SDL_Event joy(Uint8 type, Uint8 button, Uint8 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.jbutton.type = type;
    event.jbutton.which = which;
    event.jbutton.button = button;
    event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

// Only the type is set; the payload of these event types is never read.
SDL_Event ofType(Uint8 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Each case names its events and the three control values expected after the last one.
struct ControlCase {
    const char* name;
    std::vector<SDL_Event> events;  // applied in order, one per frame
    ControlState expected;          // after the last one
};

// {fireLeft, fireRight, quitRequested}
const std::vector<ControlCase>& controlCases() {
    // The static vector is built once, on the first call. The cases show the rules: a release
    // stops a gun whichever device pressed it. A quit comes from SDL_QUIT, from an Esc or q press,
    // or from a press of joystick button 8, and the next non-quit event clears it. Guns stay held
    // across events until released.
    static const std::vector<ControlCase> cases = {
        {"quit request", {ofType(SDL_QUIT)}, {false, false, true}},
        {"escape press quits", {key(SDL_KEYDOWN, SDLK_ESCAPE)}, {false, false, true}},
        {"q press quits", {key(SDL_KEYDOWN, SDLK_q)}, {false, false, true}},
        {"escape release does nothing", {key(SDL_KEYUP, SDLK_ESCAPE)}, {false, false, false}},
        {"q release does nothing", {key(SDL_KEYUP, SDLK_q)}, {false, false, false}},
        {"other key does nothing", {key(SDL_KEYDOWN, SDLK_SPACE)}, {false, false, false}},
        {"mouse 1 fires left", {mouse(SDL_MOUSEBUTTONDOWN, 1)}, {true, false, false}},
        {"mouse 3 fires right", {mouse(SDL_MOUSEBUTTONDOWN, 3)}, {false, true, false}},
        {"middle button and wheel ignored", {mouse(SDL_MOUSEBUTTONDOWN, 2), mouse(SDL_MOUSEBUTTONDOWN, 4)}, {false, false, false}},
        {"mouse 1 release stops left", {mouse(SDL_MOUSEBUTTONDOWN, 1), mouse(SDL_MOUSEBUTTONUP, 1)}, {false, false, false}},
        {"release without press", {mouse(SDL_MOUSEBUTTONUP, 1), joy(SDL_JOYBUTTONUP, 11)}, {false, false, false}},
        {"joy 10 fires left", {joy(SDL_JOYBUTTONDOWN, 10)}, {true, false, false}},
        {"joy 11 fires right, any joystick", {joy(SDL_JOYBUTTONDOWN, 11, 3)}, {false, true, false}},
        {"joy 8 press quits", {joy(SDL_JOYBUTTONDOWN, 8)}, {false, false, true}},
        {"joy 8 release does nothing", {joy(SDL_JOYBUTTONUP, 8)}, {false, false, false}},
        {"other joy buttons ignored", {joy(SDL_JOYBUTTONDOWN, 0), joy(SDL_JOYBUTTONDOWN, 18)}, {false, false, false}},
        {"mouse press, joy release", {mouse(SDL_MOUSEBUTTONDOWN, 1), joy(SDL_JOYBUTTONUP, 10)}, {false, false, false}},
        {"joy press, mouse release", {joy(SDL_JOYBUTTONDOWN, 11), mouse(SDL_MOUSEBUTTONUP, 3)}, {false, false, false}},
        {"both guns held", {mouse(SDL_MOUSEBUTTONDOWN, 1), joy(SDL_JOYBUTTONDOWN, 11)}, {true, true, false}},
        {"quit while firing keeps the gun held", {mouse(SDL_MOUSEBUTTONDOWN, 1), key(SDL_KEYDOWN, SDLK_q)}, {true, false, true}},
        {"quit lasts one frame", {ofType(SDL_QUIT), ofType(SDL_MOUSEMOTION)}, {false, false, false}},
        {"motion, axes, hats ignored", {ofType(SDL_MOUSEMOTION), ofType(SDL_JOYAXISMOTION), ofType(SDL_JOYHATMOTION), ofType(SDL_JOYBALLMOTION), ofType(SDL_ACTIVEEVENT), ofType(SDL_VIDEORESIZE), ofType(SDL_USEREVENT)}, {false, false, false}},
    };
    return cases;
}

// Every case starts from a fresh ControlState. The cases that expect nothing rely on all three
// fields starting false.
TEST(ControlState, MapsEventsToControls) {
    for (const ControlCase& c : controlCases()) {
        ControlState controls;
        for (const SDL_Event& event : c.events) applyControlEvent(controls, event);
        EXPECT_EQ(controls.fireLeft, c.expected.fireLeft) << c.name;
        EXPECT_EQ(controls.fireRight, c.expected.fireRight) << c.name;
        EXPECT_EQ(controls.quitRequested, c.expected.quitRequested) << c.name;
    }
}

// Three events are queued, and each pollControls call takes at most one. The first call takes the
// motion, the second the press and the third the quit. The fourth finds the queue empty.
TEST(ControlState, PollTakesOneEventPerCallAndClearsQuitWhenIdle) {
    HeadlessVideo video;
    SDL_Event motion = ofType(SDL_MOUSEMOTION);
    SDL_Event quit = ofType(SDL_QUIT);
    SDL_Event press = mouse(SDL_MOUSEBUTTONDOWN, 1);
    SDL_PushEvent(&motion);
    SDL_PushEvent(&press);
    SDL_PushEvent(&quit);

    ControlState controls;
    // The stale quit shows that the motion event, the first one taken, clears it.
    controls.quitRequested = true;
    pollControls(controls);
    EXPECT_FALSE(controls.fireLeft);
    EXPECT_FALSE(controls.quitRequested);
    pollControls(controls);
    EXPECT_TRUE(controls.fireLeft);
    EXPECT_FALSE(controls.quitRequested);
    // The third event, SDL_QUIT, sets the request again.
    pollControls(controls);
    EXPECT_TRUE(controls.quitRequested);
    pollControls(controls);
    EXPECT_FALSE(controls.quitRequested) << "an empty queue clears the quit request";
    EXPECT_TRUE(controls.fireLeft) << "the held gun stays held";
}

}  // namespace
