// The real binary, headless, against missing and damaged files and a broken
// audio set-up. Every case has one expected outcome and none may crash,
// hang or draw a sanitizer report: a picture the game cannot load stops it
// with one line naming the file; a bad width file or sound does not stop
// play; audio that cannot open gives the one message players know.
#include "AssetWorkspace.h"
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Damage {
    Missing,
    Empty,
    Truncated,   // the first half of the file only
    NotAFormat,  // a few lines of text where a picture or sound should be
    TooNarrow,   // a valid 4x4 picture, narrower than the sheet's frame count
    Short,       // 255 bytes: one short of a full width table
    Long,        // 300 bytes: more than a full width table
    None,
};

enum class Outcome {
    StopsNamingFile,  // exit 1, one line on standard error naming the file
    PlaysOn,          // through the title into play; quits with 0, silent
    NoAudio,          // "Unable to open audio!" on standard output, exit 1
};

struct FaultCase {
    const char* file;  // the damaged file, or a short label for set-up cases
    Damage damage;
    Outcome outcome;
    std::vector<std::string> audioEnvironment;  // empty: the dummy driver
};

// Named after the case so a failing run says which one it was.
void PrintTo(const FaultCase& fault, std::ostream* out) { *out << fault.file; }

constexpr int kRunTimeoutMs = 30000;

const char* const kPictures[] = {"opening2.bmp", "city.bmp",     "building.bmp", "leftgun.bmp",
                                 "rightgun.bmp", "rocks.bmp",    "blueplasma.bmp", "explode.bmp",
                                 "person.bmp",   "gameover.bmp", "vera.bmp"};

std::vector<FaultCase> faultTable() {
    std::vector<FaultCase> table;
    for (const char* picture : kPictures) {
        for (Damage damage : {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::NotAFormat})
            table.push_back({picture, damage, Outcome::StopsNamingFile, {}});
    }
    // A sheet the game would have to cut into frames narrower than a pixel.
    table.push_back({"rocks.bmp", Damage::TooNarrow, Outcome::StopsNamingFile, {}});
    table.push_back({"leftgun.bmp", Damage::TooNarrow, Outcome::StopsNamingFile, {}});

    for (Damage damage : {Damage::Missing, Damage::Short, Damage::Long})
        table.push_back({"vera.dat", damage, Outcome::PlaysOn, {}});

    // The three sounds go through one loader; each is missing once and
    // damaged once, in a different way each.
    for (const char* sound : {"zing.wav", "explodebldg.wav", "exploderock.wav"})
        table.push_back({sound, Damage::Missing, Outcome::PlaysOn, {}});
    table.push_back({"zing.wav", Damage::Truncated, Outcome::PlaysOn, {}});
    table.push_back({"explodebldg.wav", Damage::NotAFormat, Outcome::PlaysOn, {}});
    table.push_back({"exploderock.wav", Damage::Empty, Outcome::PlaysOn, {}});

    table.push_back({"intact", Damage::None, Outcome::PlaysOn, {}});
    table.push_back({"unknown audio driver", Damage::None, Outcome::NoAudio, {"SDL_AUDIODRIVER=nosuchdriver"}});
    table.push_back({"unwritable audio file",
                     Damage::None,
                     Outcome::NoAudio,
                     {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=/nonexistent/folder/audio.raw"}});
    return table;
}

std::string caseName(const ::testing::TestParamInfo<FaultCase>& info) {
    static const char* const kDamageNames[] = {"Missing", "Empty",    "Truncated", "NotAFormat",
                                               "TooNarrow", "Short", "Long",      ""};
    std::string name = info.param.file;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    if (info.param.damage == Damage::None) return name;
    return name + "_" + kDamageNames[static_cast<int>(info.param.damage)];
}

void applyDamage(const AssetWorkspace& assets, const FaultCase& fault) {
    const std::string name = fault.file;
    switch (fault.damage) {
        case Damage::Missing:
            assets.remove(name);
            break;
        case Damage::Empty:
            assets.truncate(name, 0);
            break;
        case Damage::Truncated:
            assets.truncate(name, assets.sizeOf(name) / 2);
            break;
        case Damage::NotAFormat:
            assets.overwrite(name, "This is not what the game expects here.\nJust a few lines of text.\n");
            break;
        case Damage::TooNarrow:
            assets.writeTinyBmp(name, 4, 4);
            break;
        case Damage::Short:
            assets.overwrite(name, std::string(255, '\x08'));
            break;
        case Damage::Long:
            assets.overwrite(name, std::string(300, '\x08'));
            break;
        case Damage::None:
            break;
    }
}

class FaultInjection : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultInjection, EndsAsExpected) {
    const FaultCase& fault = GetParam();
    AssetWorkspace assets;
    applyDamage(assets, fault);

    std::vector<std::string> environment = {"SDL_VIDEODRIVER=dummy"};
    if (fault.audioEnvironment.empty()) environment.push_back("SDL_AUDIODRIVER=dummy");
    environment.insert(environment.end(), fault.audioEnvironment.begin(), fault.audioEnvironment.end());

    GameProcess game(assets.path(), environment);
    GameExit exit = game.quitUntilExit(kRunTimeoutMs);
    ASSERT_TRUE(exit.finished) << "the game hung; standard error so far:\n" << game.standardError();
    ASSERT_FALSE(exit.signalled) << "killed by signal " << exit.status << ":\n" << game.standardError();

    const std::string output = game.standardOutput();
    const std::string error = game.standardError();
    switch (fault.outcome) {
        case Outcome::StopsNamingFile:
            EXPECT_EQ(exit.status, 1) << error;
            EXPECT_EQ(output, "");
            EXPECT_EQ(lineCount(error), 1u) << error;
            EXPECT_NE(error.find(fault.file), std::string::npos) << error;
            break;
        case Outcome::PlaysOn:
            EXPECT_EQ(exit.status, 0) << error;
            EXPECT_EQ(output, "");
            EXPECT_EQ(error, "");
            break;
        case Outcome::NoAudio:
            EXPECT_EQ(exit.status, 1) << error;
            EXPECT_EQ(output, "Unable to open audio!\n");
            EXPECT_EQ(error, "");
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FaultInjection, ::testing::ValuesIn(faultTable()), caseName);

}  // namespace
