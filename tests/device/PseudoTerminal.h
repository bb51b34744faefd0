// A pseudo-terminal pair for tests: the test types on the master side; the
// code under test opens the slave side as its terminal. Neither side becomes
// the test process's controlling terminal.
#pragma once

#include <string>
#include <termios.h>

class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int master() const { return master_; }
    int slave() const { return slave_; }
    const std::string& slavePath() const { return slavePath_; }

    termios settings() const;
    void apply(const termios& settings);

    // What the player types: the bytes arrive on the slave side as input.
    void type(const std::string& bytes);
    // True once at least `count` bytes wait on the slave side.
    bool waitForInput(int count, int timeoutMs = 2000) const;

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

// The settings a program can change, spelled out so that a failed
// comparison shows which one differs.
std::string describeSettings(const termios& settings);
