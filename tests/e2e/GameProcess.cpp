/*
 * Starts the game with fork and execve in its own session, with standard input from /dev/null. Its
 * standard output and error go to temporary files that the test reads back at any time. waitFor
 * polls with WNOHANG and stores the exit in exit_. After that, signal, catchesSignal and the
 * destructor all treat the game as gone. quitUntilExit combines these calls, sending SIGTERM only
 * while catchesSignal reports a handler.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Matches the name plus "=", so "PATHX=1" does not count as setting PATH.
bool names(const std::vector<std::string>& environment, const std::string& name) {
    for (const std::string& entry : environment) {
        if (entry.compare(0, name.size() + 1, name + "=") == 0) return true;
    }
    return false;
}

// A variable the test gives wins over the inherited one.
std::vector<std::string> withInherited(std::vector<std::string> environment) {
    // Only these five variables are inherited; execve passes nothing else from the test's
    // environment.
    for (const char* name : {"PATH", "HOME", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        const char* value = std::getenv(name);
        if (value && !names(environment, name)) environment.push_back(std::string(name) + "=" + value);
    }
    return environment;
}

std::string tempFile(const char* stem) {
    std::string path = std::string("/tmp/tarvolune-") + stem + "-XXXXXX";
    // The file is created here, before the fork, because the child opens it without O_CREAT.
    int fd = mkstemp(path.data());
    if (fd >= 0) close(fd);
    return path;
}

[[noreturn]] void execGame(const std::string& dir, const std::vector<std::string>& environment, const std::string& out,
                           const std::string& err) {
    int outFd = open(out.c_str(), O_WRONLY | O_TRUNC);
    int errFd = open(err.c_str(), O_WRONLY | O_TRUNC);
    int nullFd = open("/dev/null", O_RDONLY);
    dup2(nullFd, STDIN_FILENO);
    dup2(outFd, STDOUT_FILENO);
    dup2(errFd, STDERR_FILENO);
    setsid();  // no controlling terminal: the game must not depend on one
    // Status 126 marks a working folder it could not enter, and 127 a binary that could not be
    // started.
    if (chdir(dir.c_str()) != 0) _exit(126);
    std::vector<char*> envp;
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(TARVOLUNE_BINARY), nullptr};
    execve(TARVOLUNE_BINARY, argv, envp.data());
    _exit(127);
}

}  // namespace

GameProcess::GameProcess(const std::string& workingDir, const std::vector<std::string>& environment)
    : outPath_(tempFile("out")), errPath_(tempFile("err")) {
    std::vector<std::string> fullEnvironment = withInherited(environment);
    pid_ = fork();
    if (pid_ == 0) execGame(workingDir, fullEnvironment, outPath_, errPath_);
}

GameProcess::~GameProcess() {
    // A game still running is killed and waited for, so it leaves no zombie; the temporary files
    // are removed in every case.
    if (pid_ > 0 && !exit_.finished) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    unlink(outPath_.c_str());
    unlink(errPath_.c_str());
}

void GameProcess::signal(int number) {
    // Nothing is sent once the exit is recorded, since a reaped pid may belong to another process,
    // or when fork failed.
    if (pid_ > 0 && !exit_.finished) kill(pid_, number);
}

bool GameProcess::catchesSignal(int number) const {
    if (pid_ <= 0 || exit_.finished) return false;
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) != 0) continue;
        // SigCgt is a hex mask with bit n-1 set for signal n: SIGTERM, 15, is bit 14, 0x4000.
        // substr(7) drops "SigCgt:", and stoull skips the whitespace before the digits.
        unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
        return (caught >> (number - 1)) & 1u;
    }
    return false;
}

GameExit GameProcess::waitFor(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!exit_.finished && pid_ > 0) {
        int status = 0;
        // An exit(1) is stored as signalled false, status 1; a SIGKILL as signalled true, status
        // 9.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exit_.finished = true;
            exit_.signalled = WIFSIGNALED(status);
            exit_.status = exit_.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
            break;
        }
        // The deadline is checked after a reap attempt, so a timeout of 0 still looks once.
        if (std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exit_;
}

bool GameProcess::runningAfter(int ms) { return !waitFor(ms).finished; }

GameExit GameProcess::quitUntilExit(int timeoutMs, int intervalMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!exit_.finished && std::chrono::steady_clock::now() < deadline) {
        // Never signal a game that has no handler (not started yet, or
        // already shut down): the signal would kill it.
        if (catchesSignal(SIGTERM)) signal(SIGTERM);
        // With the default 150 ms interval and a 30 s timeout, this makes about 200 rounds at
        // most.
        waitFor(intervalMs);
    }
    return exit_;
}

std::string GameProcess::standardOutput() const { return readWhole(outPath_); }
std::string GameProcess::standardError() const { return readWhole(errPath_); }

std::vector<std::string> headlessEnvironment() { return {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}; }

// Only newline characters are counted: "a\nb" gives 1, because a last line with no newline is not
// whole.
size_t lineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }
