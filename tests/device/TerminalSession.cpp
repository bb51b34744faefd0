/*
 * Runs a function or a program in a forked child whose standard streams are a pseudo-terminal's
 * slave, optionally with that slave as its controlling terminal in a new session. The parent reads
 * what the child writes and learns how it ended. readOutput reads the master into output_, and
 * waitForOutput, waitForEnd and output all go through it. isRunning reaps the child without
 * blocking and records its end once in end_, then always answers false. The destructor kills a
 * child that is still running.
 */
#include "TerminalSession.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

TerminalSession::TerminalSession(PseudoTerminal& terminal) : terminal_(terminal)
{
}

TerminalSession::~TerminalSession()
{
    // SIGKILL and then a wait of at most 5 s leave no unreaped child behind after the test.
    if (isRunning()) {
        ::kill(pid_, SIGKILL);
        waitForEnd(5000);
    }
}

void TerminalSession::run(const std::function<int()>& body, bool withControllingTerminal)
{
    // Whatever the test buffered must not be written twice.
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ < 0) {
        ADD_FAILURE() << "fork failed";
        return;
    }
    if (pid_ > 0) {
        return;
    }
    // A new session with no controlling terminal is needed before TIOCSCTTY can take the slave; if
    // that fails, the child exits with 120.
    setsid();
    int slave = terminal_.slave();
    if (withControllingTerminal && ioctl(slave, TIOCSCTTY, 0) != 0) {
        _exit(120);
    }
    for (int stream = 0; stream <= 2; ++stream) {
        dup2(slave, stream);
    }
    ::close(terminal_.master());
    ::close(slave);
    // _exit skips the atexit handlers and the flushing of googletest state that the child
    // inherited from the parent.
    _exit(body());
}

void TerminalSession::runProgram(const std::string& program, const std::string& workingDir,
                                 const std::vector<EnvironmentChange>& environment)
{
    // Capturing by reference is fine here, because the child runs the lambda in its own copy of
    // this frame before run returns.
    run([&]() {
        for (const auto& [name, value] : environment) {
            // An empty value unsets the variable instead of setting it to an empty string.
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        if (chdir(workingDir.c_str()) != 0) {
            std::fprintf(stderr, "cannot enter %s\n", workingDir.c_str());
            return 121;
        }
        // execl returns only on failure, so exit code 122 means the program could not be started.
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::fprintf(stderr, "cannot run %s\n", program.c_str());
        return 122;
    });
}

void TerminalSession::readOutput(int timeoutMs)
{
    pollfd watch{terminal_.master(), POLLIN, 0};
    // A timeout or a poll error returns without reading; each call reads at most 4096 bytes.
    if (::poll(&watch, 1, timeoutMs) <= 0) {
        return;
    }
    char buffer[4096];
    ssize_t count = ::read(terminal_.master(), buffer, sizeof buffer);
    if (count > 0) {
        output_.append(buffer, size_t(count));
    }
}

bool TerminalSession::waitForOutput(const std::string& text, int timeoutMs)
{
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (output_.find(text) == std::string::npos) {
        if (Clock::now() >= deadline) {
            return false;
        }
        // The text is searched in all output gathered so far, so a text split across two reads is
        // still found.
        readOutput(10);
    }
    return true;
}

ChildEnd TerminalSession::waitForEnd(int timeoutMs)
{
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (isRunning()) {
        if (Clock::now() >= deadline) {
            return end_;
        }
        readOutput(10);
    }
    // What the child wrote just before it ended.
    for (std::size_t before = output_.size() + 1; before != output_.size();) {
        before = output_.size();
        readOutput(0);
    }
    return end_;
}

bool TerminalSession::isRunning()
{
    // pid_ <= 0 covers both "never run" and a failed fork; a finished end_ means the child was
    // already reaped.
    if (pid_ <= 0 || end_.finished) {
        return false;
    }
    int status = 0;
    pid_t result = waitpid(pid_, &status, WNOHANG);
    // EINTR is treated as still running, so the next call asks again.
    if (result == 0 || (result < 0 && errno == EINTR)) {
        return true;
    }
    end_.finished = true;
    end_.signalled = result == pid_ && WIFSIGNALED(status);
    // Any other waitpid error gives code -1. A child killed by a signal gives the signal number,
    // and a child that exited gives its exit status.
    end_.code = result != pid_ ? -1 : end_.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    return false;
}

void TerminalSession::signal(int number)
{
    // Only a child not yet reaped is signalled, so a reaped pid is never signalled.
    if (isRunning()) {
        ::kill(pid_, number);
    }
}

const std::string& TerminalSession::output()
{
    // Collects any output already waiting, without waiting for more.
    readOutput(0);
    return output_;
}
