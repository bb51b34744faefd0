// Runs the real game binary as a child process with a chosen working
// folder and environment, captures its standard output and error, and
// lets a test signal it and wait for it with a time limit.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

struct GameExit {
    bool finished = false;  // false: still running when the wait ran out
    bool signalled = false;
    int status = -1;  // exit status, or the signal number when signalled
};

class GameProcess {
public:
    // `environment` entries are "NAME=value"; PATH, HOME and the sanitizer
    // options of the test itself are passed on as well, unless `environment`
    // sets them.
    GameProcess(const std::string& workingDir, const std::vector<std::string>& environment);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    void signal(int number);
    // True while the game has a handler of its own for `number` (SDL installs
    // one for SIGTERM at start-up and removes it at shutdown), read from
    // /proc: a signal sent before then would kill the game instead of asking
    // it to quit.
    bool catchesSignal(int number) const;
    pid_t pid() const { return pid_; }
    // Waits up to `timeoutMs` for the process to end.
    GameExit waitFor(int timeoutMs);
    bool runningAfter(int ms);
    // Asks the game to quit (SIGTERM, a quit request once SDL is up) every
    // `intervalMs` while it catches the signal, until it exits or `timeoutMs`
    // runs out. A request made before the title has shown is thrown away by
    // the title, the first one after it ends the title and the next ends
    // play: a game that can play exits 0 this way, one that cannot load its
    // pictures stops after the title.
    GameExit quitUntilExit(int timeoutMs, int intervalMs = 150);

    std::string standardOutput() const;
    std::string standardError() const;

private:
    pid_t pid_ = -1;
    GameExit exit_;
    std::string outPath_;
    std::string errPath_;
};

// The number of whole lines in a captured output.
size_t lineCount(const std::string& text);

// The environment of a headless run: dummy video and audio.
std::vector<std::string> headlessEnvironment();
