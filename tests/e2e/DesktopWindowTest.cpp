// The real binary in a real X window (a private Xvfb), driven the way a
// player drives it: the 320x240 window titled "Tarvolune" shows the title
// picture, a key press starts play, a held left mouse button fires the left
// gun and the shot is seen on the screen, q ends the game with status 0.
// Screenshots of the title and of play go to the test output folder.
#include "AssetWorkspace.h"
#include "ExternalTool.h"
#include "GameProcess.h"
#include "Picture.h"
#include "PlayRules.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Generous: under the sanitizers start-up takes several times longer.
constexpr int kWindowTimeoutMs = 20000;
constexpr int kPhaseTimeoutMs = 10000;
constexpr int kToolTimeoutMs = 10000;
// How long a held button is given to put a shot on the screen: the first
// one leaves at once, later ones every 1.4 s or so while it is held.
constexpr int kShotTimeoutMs = 4000;
// The title picture is shown whole and alone.
constexpr double kTitleShare = 0.98;
// In play the city picture is the background; buildings, guns, the time
// line and rocks cover about a fifth of it.
constexpr double kCityShare = 0.6;
// An 8x8 plasma frame shows a few dozen pixels of its colours.
constexpr int kShotPixelsWanted = 8;

class DesktopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool", "import"}) {
            if (!toolInstalled(tool))
                GTEST_SKIP() << tool << " is not installed (Debian packages xvfb, xdotool, imagemagick)";
        }
        server_ = std::make_unique<XvfbServer>();
        ASSERT_TRUE(server_->isRunning()) << "Xvfb did not start";
        outputDir_ = fs::path(TARVOLUNE_TEST_OUTPUT_DIR) / "desktop-window";
        fs::create_directories(outputDir_);
    }

    std::vector<std::string> xEnvironment() const { return {"DISPLAY=" + server_->display()}; }

    // Xlib keeps a few strings it duplicated (locale modifiers) until exit;
    // the suppressions keep the leak check on the game's own memory.
    std::vector<std::string> gameEnvironment() const {
        return {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "DISPLAY=" + server_->display(),
                std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=") + TARVOLUNE_LSAN_SUPPRESSIONS};
    }

    ToolResult xdotool(std::vector<std::string> arguments, int timeoutMs = kToolTimeoutMs) const {
        arguments.insert(arguments.begin(), "xdotool");
        return runTool(arguments, xEnvironment(), timeoutMs);
    }

    // The window's picture as the X server has it, written to `name` in the
    // output folder (PPM, 8 bits a sample) and read back.
    Picture capture(const std::string& windowId, const std::string& name) const {
        const std::string path = (outputDir_ / name).string();
        runTool({"import", "-window", windowId, "-depth", "8", path}, xEnvironment(), kToolTimeoutMs);
        return readPpm(path);
    }

    // Captures again and again until `wanted` holds or the time runs out;
    // answers the last capture.
    Picture captureUntil(const std::string& windowId, const std::string& name, int timeoutMs,
                         const std::function<bool(const Picture&)>& wanted) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        Picture picture;
        do {
            picture = capture(windowId, name);
            if (!picture.isEmpty() && wanted(picture)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < deadline);
        return picture;
    }

    std::unique_ptr<XvfbServer> server_;
    fs::path outputDir_;
};

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Pixels of the shot's colours that were not there before, along the line
// the left gun fires on, up to where the shot leaves the screen.
int shotPixelsOnFiringLine(const Picture& before, const Picture& after, const Picture& plasmaSheet) {
    std::set<Uint32> plasmaColours(plasmaSheet.pixels.begin(), plasmaSheet.pixels.end());
    plasmaColours.erase(0x000000);  // the sheet's colour key
    const int frameWidth = plasmaSheet.width / 4;
    const int frameHeight = plasmaSheet.height;
    std::vector<bool> counted(static_cast<size_t>(after.width) * after.height, false);
    int found = 0;
    for (int step = 0; step < 48; ++step) {
        const int left = rules::kLeftShot.x + static_cast<int>(rules::kLeftShot.vx * step);
        const int top = rules::kLeftShot.y + static_cast<int>(rules::kLeftShot.vy * step);
        for (int y = top - 1; y <= top + frameHeight; ++y) {
            for (int x = left - 1; x <= left + frameWidth; ++x) {
                if (x < 0 || y < 0 || x >= after.width || y >= after.height) continue;
                const size_t index = static_cast<size_t>(y) * after.width + x;
                if (counted[index] || after.at(x, y) == before.at(x, y)) continue;
                counted[index] = true;
                found += plasmaColours.count(after.at(x, y)) != 0;
            }
        }
    }
    return found;
}

TEST_F(DesktopWindow, TitleKeyShotAndQuit) {
    const std::string assets = assetSourceDir();
    const Picture titlePicture = readBmp(assets + "/opening2.bmp");
    const Picture cityPicture = readBmp(assets + "/city.bmp");
    const Picture plasmaSheet = readBmp(assets + "/blueplasma.bmp");
    ASSERT_FALSE(titlePicture.isEmpty() || cityPicture.isEmpty() || plasmaSheet.isEmpty()) << "assets in " << assets;

    GameProcess game(assets, gameEnvironment());

    const ToolResult search = xdotool({"search", "--sync", "--name", "^Tarvolune$"}, kWindowTimeoutMs);
    ASSERT_TRUE(search.finished) << "no window titled Tarvolune appeared; the game says:\n" << game.standardError();
    const std::string window = firstLine(search.output);
    ASSERT_FALSE(window.empty());
    EXPECT_NE(xdotool({"getwindowgeometry", window}).output.find("Geometry: 320x240"), std::string::npos);

    // Pressing before the title has shown would be thrown away, so the key
    // waits until the title picture is on the screen.
    const Picture title = captureUntil(window, "title.ppm", kPhaseTimeoutMs, [&](const Picture& shown) {
        return sharedPixelShare(shown, titlePicture) >= kTitleShare;
    });
    ASSERT_GE(sharedPixelShare(title, titlePicture), kTitleShare) << "the title picture is not shown";

    xdotool({"mousemove", "--window", window, "160", "120"});
    xdotool({"windowfocus", "--sync", window});
    xdotool({"key", "space"});
    const Picture play = captureUntil(window, "play.ppm", kPhaseTimeoutMs, [&](const Picture& shown) {
        return sharedPixelShare(shown, cityPicture) >= kCityShare;
    });
    ASSERT_GE(sharedPixelShare(play, cityPicture), kCityShare) << "a key press did not start play";

    // The shot flies about 0.8 s before it leaves the screen, and a held
    // button fires again after it; look until one is seen.
    xdotool({"mousedown", "1"});
    const Picture shot = captureUntil(window, "play-shot.ppm", kShotTimeoutMs, [&](const Picture& shown) {
        return shotPixelsOnFiringLine(play, shown, plasmaSheet) >= kShotPixelsWanted;
    });
    xdotool({"mouseup", "1"});
    EXPECT_GE(shotPixelsOnFiringLine(play, shot, plasmaSheet), kShotPixelsWanted)
        << "no shot on the left gun's firing line; see " << (outputDir_ / "play-shot.ppm").string();

    xdotool({"key", "q"});
    const GameExit exit = game.waitFor(kPhaseTimeoutMs);
    ASSERT_TRUE(exit.finished) << "q did not end the game";
    EXPECT_FALSE(exit.signalled);
    EXPECT_EQ(exit.status, 0) << game.standardError();
    EXPECT_EQ(game.standardOutput(), "");
}

}  // namespace
