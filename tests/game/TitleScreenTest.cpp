// The title screen: which events end it, and that input from before it
// appeared does not.
#include "ZRSplashScreen.h"

#include "HeadlessVideo.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The title loop looks only at the type of these events.
SDL_Event ofType(Uint8 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// Records the hooks and feeds the loop: `script[n]` is pushed at the start
// of pass n. After the script, a key press ends the title so no test hangs.
class ScriptedTitle : public ZRSplashScreen {
public:
    explicit ScriptedTitle(std::vector<std::vector<SDL_Event>> script) : script_(std::move(script)) {}

    void onShow(SDL_Surface*) override { calls += "show "; }
    // Pushes pass n's events before the loop takes its event for that pass. Once the script is
    // used up, a key press ends the title.
    void onFrame(SDL_Surface*) override {
        calls += "frame ";
        if (passes < script_.size()) {
            for (SDL_Event event : script_[passes]) SDL_PushEvent(&event);
        } else {
            SDL_Event press = ofType(SDL_KEYDOWN);
            SDL_PushEvent(&press);
        }
        ++passes;
    }
    void onDraw(SDL_Surface*) override { calls += "draw "; }
    void onHide(SDL_Surface*) override { calls += "hide"; }

    // passes counts onFrame calls; calls logs the order of the hooks.
    size_t passes = 0;
    std::string calls;

private:
    std::vector<std::vector<SDL_Event>> script_;
};

class TitleScreenTest : public ::testing::Test {
protected:
    // A one-colour 320×240 picture lets a test check that it was drawn.
    void run(ScriptedTitle& title) {
        writeBmp(dir.file("title.bmp").c_str(), 320, 240, [](int, int) -> Uint32 { return 0x336699; });
        loadTitlePicture(title, dir.file("title.bmp").c_str());
        runTitleScreen(title);
    }
    HeadlessVideo video;
    TempDir dir;
};

// Checks every one of the 256 type values; only these four end the title.
TEST(TitleEndingEvents, OnlyPressesAndQuitEndTheTitle) {
    for (int type = 0; type < 256; ++type) {
        bool expected = type == SDL_KEYDOWN || type == SDL_MOUSEBUTTONDOWN || type == SDL_JOYBUTTONDOWN || type == SDL_QUIT;
        EXPECT_EQ(endsTitle(static_cast<Uint8>(type)), expected) << "event type " << type;
    }
}

// An ending event taken in pass 1 ends the title after one pass. Any other event is taken and
// ignored, and the fallback key press in pass 2 ends it.
TEST_F(TitleScreenTest, EventTakenInAPassEndsTheTitleAfterThatPass) {
    struct Case {
        Uint8 type;
        size_t passes;
    };
    const Case cases[] = {
        {SDL_KEYDOWN, 1},      {SDL_MOUSEBUTTONDOWN, 1}, {SDL_JOYBUTTONDOWN, 1}, {SDL_QUIT, 1},
        {SDL_KEYUP, 2},        {SDL_MOUSEBUTTONUP, 2},   {SDL_JOYBUTTONUP, 2},   {SDL_MOUSEMOTION, 2},
        {SDL_JOYAXISMOTION, 2}, {SDL_JOYHATMOTION, 2},   {SDL_JOYBALLMOTION, 2}, {SDL_ACTIVEEVENT, 2},
        {SDL_VIDEORESIZE, 2},  {SDL_VIDEOEXPOSE, 2},     {SDL_USEREVENT, 2},
    };
    for (const Case& c : cases) {
        ScriptedTitle title({{ofType(c.type)}});
        run(title);
        EXPECT_EQ(title.passes, c.passes) << "event type " << int(c.type);
    }
}

// The pass that takes the ending press still draws before hide. The corner pixel shows that the
// picture reached the screen.
TEST_F(TitleScreenTest, HooksRunInOrderAndTheEndingPassStillDraws) {
    ScriptedTitle title({{}, {ofType(SDL_MOUSEBUTTONUP)}, {ofType(SDL_JOYBUTTONDOWN)}});
    run(title);
    EXPECT_EQ(title.calls, "show frame draw frame draw frame draw hide");
    EXPECT_EQ(rgbAt(video.screen(), 319, 239), 0x336699u);
}

// Both early presses are thrown away. After two empty scripted passes, the fallback press in pass
// 3 ends the title.
TEST_F(TitleScreenTest, PressQueuedBeforeTheTitleIsDiscarded) {
    SDL_Event early = ofType(SDL_KEYDOWN);
    SDL_PushEvent(&early);
    SDL_PushEvent(&early);
    ScriptedTitle title({{}, {}});
    run(title);
    EXPECT_EQ(title.passes, 3u) << "only the press made after the picture appeared counts";
}

// One event is taken per pass, so the quit is reached in pass 4.
TEST_F(TitleScreenTest, EventsAreTakenOnePerPass) {
    ScriptedTitle title({{ofType(SDL_MOUSEMOTION), ofType(SDL_MOUSEMOTION), ofType(SDL_MOUSEMOTION), ofType(SDL_QUIT)}});
    run(title);
    EXPECT_EQ(title.passes, 4u) << "the quit behind three motions is reached in the fourth pass";
}

// The thrown message must name the missing picture's path.
TEST_F(TitleScreenTest, MissingPictureNamesTheFile) {
    ZRSplashScreen title;
    try {
        loadTitlePicture(title, dir.file("opening2.bmp").c_str());
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("opening2.bmp"), std::string::npos) << error.what();
    }
}

}  // namespace
