/*
 * Starts a private Xvfb as a child process and learns its display from the number Xvfb writes to a
 * pipe. The constructor blocks until that line arrives, the pipe closes or the timeout passes. The
 * destructor stops and reaps the child.
 */
#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <string>

namespace {

[[noreturn]] void execXvfb(int displayFd) {
    const int nullFd = open("/dev/null", O_RDWR);
    // All three standard streams go to /dev/null, so the server's own messages stay out of the
    // test's output.
    dup2(nullFd, STDIN_FILENO);
    dup2(nullFd, STDOUT_FILENO);
    dup2(nullFd, STDERR_FILENO);
    const std::string fd = std::to_string(displayFd);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    // This runs only if exec returns, which means Xvfb could not be started.
    _exit(127);
}

}  // namespace

// Xvfb writes the display number and a line break to the descriptor once it
// accepts clients.
XvfbServer::XvfbServer(int startTimeoutMs) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        close(pipeFds[0]);
        execXvfb(pipeFds[1]);
    }
    // The parent closes its copy of the write end, so read sees end of file if the child exits
    // without writing.
    close(pipeFds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(startTimeoutMs);
    std::string number;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd readable = {pipeFds[0], POLLIN, 0};
        if (poll(&readable, 1, 100) <= 0) continue;
        char c = 0;
        if (read(pipeFds[0], &c, 1) != 1) break;
        if (c == '\n') {
            // Non-digit bytes are skipped, and an empty number sets no display, so isRunning stays
            // false.
            if (!number.empty()) display_ = ":" + number;
            break;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) number += c;
    }
    close(pipeFds[0]);
}

XvfbServer::~XvfbServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
