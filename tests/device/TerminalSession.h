// Runs a child process on a pseudo-terminal, as a player's shell would run
// the game: in a session of its own whose controlling terminal (and
// standard input, output and error) is the terminal's slave side. The test
// reads what the child writes, types to it, signals it and waits for it.
#pragma once

#include "PseudoTerminal.h"

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ChildEnd {
    bool finished = false;   // false: still running when the wait ran out
    bool signalled = false;  // ended by a signal rather than an exit
    int code = -1;           // the exit status, or the signal's number
};

// A variable to set in the child (a value) or to remove (no value).
using EnvironmentChange = std::pair<std::string, std::optional<std::string>>;

class TerminalSession {
public:
    explicit TerminalSession(PseudoTerminal& terminal);
    ~TerminalSession();  // a child still running is killed
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Runs `body` in the child, which exits with its result (without
    // running exit handlers; a body that wants them calls std::exit).
    // `withControllingTerminal` false: a session with no terminal at all.
    void run(const std::function<int()>& body, bool withControllingTerminal = true);
    void runProgram(const std::string& program, const std::string& workingDir,
                    const std::vector<EnvironmentChange>& environment);

    bool waitForOutput(const std::string& text, int timeoutMs);
    ChildEnd waitForEnd(int timeoutMs);
    bool isRunning();
    void signal(int number);

    // Everything the child wrote so far.
    const std::string& output();

private:
    void readOutput(int timeoutMs);

    PseudoTerminal& terminal_;
    pid_t pid_ = -1;
    ChildEnd end_;
    std::string output_;
};
