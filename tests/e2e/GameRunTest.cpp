// The real binary, headless: start-up order, exit status and messages.
#include "AssetWorkspace.h"
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <string>

namespace {

TEST(GameRun, NoAudioDevicePrintsTheOneMessageAndExitsWithOne) {
    GameProcess game(TARVOLUNE_ASSET_DIR, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dsp",
                                           "AUDIODEV=/nonexistent/dsp", "SDL_PATH_DSP=/nonexistent/dsp"});
    GameExit exit = game.waitFor(20000);
    ASSERT_TRUE(exit.finished);
    EXPECT_FALSE(exit.signalled);
    EXPECT_EQ(exit.status, 1);
    EXPECT_EQ(game.standardOutput(), "Unable to open audio!\n");
}

TEST(GameRun, MissingTitlePictureIsNamedOnOneLine) {
    AssetWorkspace assets;
    assets.remove("opening2.bmp");
    GameProcess game(assets.path(), headlessEnvironment());
    GameExit exit = game.waitFor(20000);
    ASSERT_TRUE(exit.finished);
    EXPECT_FALSE(exit.signalled);
    EXPECT_EQ(exit.status, 1);
    EXPECT_EQ(game.standardOutput(), "");
    std::string error = game.standardError();
    EXPECT_NE(error.find("opening2.bmp"), std::string::npos) << error;
    EXPECT_EQ(lineCount(error), 1u) << error;
}

TEST(GameRun, VideoThatCannotStartIsReported) {
    GameProcess game(TARVOLUNE_ASSET_DIR, {"SDL_VIDEODRIVER=x11", "DISPLAY=:987", "SDL_AUDIODRIVER=dummy"});
    GameExit exit = game.waitFor(20000);
    ASSERT_TRUE(exit.finished);
    EXPECT_EQ(exit.status, 1);
    std::string error = game.standardError();
    EXPECT_NE(error.find("video"), std::string::npos) << error;
    EXPECT_EQ(lineCount(error), 1u) << error;
}

// SDL turns SIGTERM into a quit request. On the title it only ends the
// title; in play it ends the game at once, with no game-over pause.
TEST(GameRun, QuitOnTheTitleStartsPlayAndQuitInPlayExitsCleanly) {
    GameProcess game(TARVOLUNE_ASSET_DIR, headlessEnvironment());
    for (int waited = 0; !game.catchesSignal(SIGTERM) && waited < 20000; waited += 50)
        ASSERT_TRUE(game.runningAfter(50)) << game.standardError();
    // SDL is up; give the title a moment to appear, or it drops the request.
    ASSERT_TRUE(game.runningAfter(1000)) << game.standardError();
    game.signal(SIGTERM);
    ASSERT_TRUE(game.runningAfter(1000)) << "a quit on the title leads to play: " << game.standardError();
    game.signal(SIGTERM);
    GameExit exit = game.waitFor(3000);
    ASSERT_TRUE(exit.finished) << "quit in play ends the game without a pause";
    EXPECT_FALSE(exit.signalled);
    EXPECT_EQ(exit.status, 0);
    EXPECT_EQ(game.standardOutput(), "");
}

}  // namespace
