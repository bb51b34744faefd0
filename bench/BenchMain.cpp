// tarvolune-bench: figures for the game's performance, each a median of
// several runs. It reports and never judges: the targets are printed beside
// the figures for the reader.
//
//   tarvolune-bench [--short] [--only frame|startup|paced] [--assets FOLDER] [--report FILE]
//
// --short makes every measurement small enough for CI to run it once;
// --only runs one of the three groups of measurements; --report also writes
// the report to FILE.
#include "FrameCost.h"
#include "Measurement.h"
#include "PacedRun.h"
#include "StartupTime.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The defaults describe a full run, and --short replaces all five counts together. Because no
// other flag touches the counts, where --short appears among the flags makes no difference.
struct Settings {
    bool isShort = false;
    std::string only;  // empty: every measurement
    std::string reportPath;
    std::string assetDir = TARVOLUNE_ASSET_DIR;
    int frameRuns = 9;
    int framesPerRun = 3000;
    int startupRuns = 9;
    int pacedRuns = 5;
    double pacedSeconds = 4.0;
};

// Walks argv once, and a later --only, --report or --assets replaces an earlier one. It returns
// false on an unknown flag or on an --only value other than the three group names. A flag given as
// the last argument, with no value after it, also returns false, since `i + 1 < argc` fails and it
// falls to the usage branch.
bool parseArguments(int argc, char** argv, Settings& settings) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--short") == 0) {
            settings.isShort = true;
            settings.frameRuns = 3;
            settings.framesPerRun = 300;
            settings.startupRuns = 3;
            settings.pacedRuns = 1;
            settings.pacedSeconds = 1.0;
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            settings.only = argv[++i];
            if (settings.only != "frame" && settings.only != "startup" && settings.only != "paced") {
                std::fprintf(stderr, "tarvolune-bench: --only takes frame, startup or paced\n");
                return false;
            }
        } else if (std::strcmp(argv[i], "--report") == 0 && i + 1 < argc) {
            settings.reportPath = argv[++i];
        } else if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
            settings.assetDir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: tarvolune-bench [--short] [--only frame|startup|paced] [--assets FOLDER] [--report FILE]\n");
            return false;
        }
    }
    return true;
}

// Where the report goes besides standard output (ctest shows the output of a
// passing test only when asked to).
std::FILE* reportCopy = nullptr;

// A va_list used by vprintf cannot be used again, so the copy feeds the report file. The attribute
// lets the compiler check the arguments against the format in argument 1. Flushing stdout makes
// each line show up at once even when output is piped.
__attribute__((format(printf, 1, 2))) void say(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::va_list again;
    va_copy(again, arguments);
    std::vprintf(format, arguments);
    if (reportCopy) std::vfprintf(reportCopy, format, again);
    va_end(again);
    va_end(arguments);
    std::fflush(stdout);
}

// With no --only given, every group is wanted.
bool wanted(const Settings& settings, const char* group) { return settings.only.empty() || settings.only == group; }

// Returns the text after the "model name" line's colon and the space after it. If /proc/cpuinfo is
// missing or has no such line, the loop ends and the fallback text is used.
std::string processorName() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.compare(0, 10, "model name") == 0) return line.substr(line.find(':') + 2);
    }
    return "unknown processor";
}

// The time is printed in UTC through gmtime. The core count is the online count from sysconf, and
// the system name and release come from uname.
void printMachine(const Settings& settings) {
    utsname system = {};
    uname(&system);
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    say("Tarvolune benchmark, %s run, %s\n", settings.isShort ? "short" : "full", date);
    say("machine: %s, %ld cores, %s %s\n\n", processorName().c_str(), sysconf(_SC_NPROCESSORS_ONLN),
                system.sysname, system.release);
}

// 52 is the scene's full set: 25 rocks, 1 shot, 14 explosions and 12 people, matching the header
// line. A lower count after the timing means members left the scene during measurement.
void reportFrameCost(const Settings& settings) {
    const FrameCostFigures figures = measureFrameCost(settings.assetDir, settings.frameRuns, settings.framesPerRun);
    say("(a) one frame of play, busy scene (25 rocks, the shot, 14 explosions, 12 people, 12 standing\n"
                "    buildings), dummy video at 32 bpp, median of %d runs of %d frames:\n",
                settings.frameRuns, settings.framesPerRun);
    say("    game %.0f ns, floor %.0f ns (the same %d blits and a flip), ratio %.3f (target <= 1.15)\n",
                figures.gameNs, figures.floorNs, figures.blitsPerFrame, figures.gameNs / figures.floorNs);
    if (figures.membersInUse != 52)
        say("    warning: only %d of 52 pool members still in the scene\n", figures.membersInUse);
}

// Depth 0 asks for the display's own depth, which the label gives as 8 bpp. Each depth gets its
// own separate runs and medians.
void reportStartup(const Settings& settings, const std::string& self) {
    say("(b) process start to first frame, dummy drivers, without the title's wait, median of %d runs:\n",
                settings.startupRuns);
    for (int depth : {0, 32}) {
        const StartupFigures figures = measureStartup(self, settings.assetDir, depth, settings.startupRuns);
        say("    %-30s title %.1f ms, play %.1f ms (target < 100 ms)",
                    depth == 0 ? "at the display's depth (8 bpp):" : "at 32 bpp:", figures.toTitleMs,
                    figures.toPlayMs);
        if (figures.failedRuns) say(", %d runs failed", figures.failedRuns);
        say("\n     phases ended at (ms):");
        // Prints each phase's median end time in the order the child reports them.
        for (const auto& [phase, endMs] : figures.phaseEndsMs) say(" %s %.1f", phase.c_str(), endMs);
        say("\n");
    }
}

struct PacedSummary {
    double cpuShare = 0;
    double peakMiB = 0;
    int validRuns = 0;
    std::string problem;
};

// Runs marked invalid are dropped, and only the last such run's problem text is kept. Peaks go
// from KiB to MiB, so 20480 KiB gives 20.0. With no valid run both medians are 0 and validRuns is
// 0.
PacedSummary summarize(const std::vector<PacedFigures>& runs) {
    std::vector<double> shares, peaks;
    PacedSummary summary;
    for (const PacedFigures& run : runs) {
        if (!run.valid) {
            summary.problem = run.problem;
            continue;
        }
        shares.push_back(run.cpuShare);
        peaks.push_back(static_cast<double>(run.peakResidentKiB) / 1024.0);
    }
    summary.cpuShare = median(shares);
    summary.peakMiB = median(peaks);
    summary.validRuns = static_cast<int>(shares.size());
    return summary;
}

void reportPaced(const Settings& settings) {
    std::vector<PacedFigures> gameRuns, bareRuns;
    // Each round runs one game and then one bare session, so the two sets of runs alternate over
    // the same stretch of time.
    for (int run = 0; run < settings.pacedRuns; ++run) {
        gameRuns.push_back(measurePacedGame(TARVOLUNE_BINARY, settings.assetDir, settings.pacedSeconds));
        bareRuns.push_back(measureBareSession(TARVOLUNE_BARE_BINARY, settings.assetDir, settings.pacedSeconds));
    }
    const PacedSummary game = summarize(gameRuns);
    const PacedSummary bare = summarize(bareRuns);
    say("(c) CPU share at 60 frames a second, real binary in play, dummy drivers (8 bpp), %.0f s,\n"
                "    median of %d runs: game %.2f %% of one core, bare window and audio %.2f %% (target < 5 %%)\n",
                settings.pacedSeconds, settings.pacedRuns, game.cpuShare * 100, bare.cpuShare * 100);
    say("(d) peak resident memory (VmHWM) in play: game %.1f MiB, bare window and audio %.1f MiB,\n"
                "    ratio %.2f (target <= 1.5)\n",
                game.peakMiB, bare.peakMiB, bare.peakMiB > 0 ? game.peakMiB / bare.peakMiB : 0.0);
    // The number left out is the requested runs minus the valid ones.
    if (game.validRuns < settings.pacedRuns)
        say("    warning: %d game runs left out: %s\n", settings.pacedRuns - game.validRuns, game.problem.c_str());
    if (bare.validRuns < settings.pacedRuns)
        say("    warning: %d bare runs left out: %s\n", settings.pacedRuns - bare.validRuns, bare.problem.c_str());
}

// This program's own file, started again for the start-up measurement.
std::string selfPath() {
    char path[4096];
    // readlink does not add a terminating NUL, so the string is built from the returned length.
    // The size minus one keeps room in the buffer. A failure throws, and main reports it and exits
    // with 1.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) throw std::runtime_error("cannot find this program's file");
    return std::string(path, static_cast<size_t>(length));
}

}  // namespace

int main(int argc, char** argv) {
    // Taken first, so that the child's "main" phase starts as close to process entry as possible.
    const long long enteredNs = monotonicNs();
    // Exactly four arguments starting with the child flag mean this process is a start-up child;
    // it reports on the given descriptor and exits with the child's status.
    if (argc == 4 && std::strcmp(argv[1], kStartupChildFlag) == 0)
        return runStartupChild(enteredNs, std::atoi(argv[2]), std::atoi(argv[3]));

    Settings settings;
    // Exit status 2 means a usage error, and 1 (below) means a failed measurement.
    if (!parseArguments(argc, argv, settings)) return 2;
    if (!settings.reportPath.empty()) {
        std::error_code ignored;
        // Folder-creation errors are ignored on purpose. If fopen then fails, the message is
        // printed and the run goes on with standard output only.
        std::filesystem::create_directories(std::filesystem::path(settings.reportPath).parent_path(), ignored);
        reportCopy = std::fopen(settings.reportPath.c_str(), "w");
        if (!reportCopy) std::fprintf(stderr, "tarvolune-bench: cannot write %s\n", settings.reportPath.c_str());
    }
    try {
        printMachine(settings);
        // The children first, while this process has not started SDL.
        if (wanted(settings, "startup")) reportStartup(settings, selfPath());
        if (wanted(settings, "paced")) reportPaced(settings);
        if (wanted(settings, "frame")) reportFrameCost(settings);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tarvolune-bench: %s\n", error.what());
        return 1;
    }
    if (reportCopy) std::fclose(reportCopy);
    return 0;
}
