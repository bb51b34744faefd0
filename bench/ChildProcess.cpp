/*
 * Starts a measured program as a child with fork and execl, with the child's standard streams sent
 * to /dev/null, its working folder changed and the given variables set. The parent keeps only the
 * pid. waitFor polls for the exit without blocking, and signal and the destructor do nothing once
 * the child has been reaped, so a pid that was already waited for is never signalled or killed.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

ChildProcess::ChildProcess(const std::string& program, const std::string& workingDir,
                           const std::vector<std::string>& environment) {
    pid_ = fork();
    // The parent, and a failed fork (pid_ -1), leave here. The destructor's `pid_ <= 0` check
    // skips the failed case.
    if (pid_ != 0) return;
    const int nullFd = open("/dev/null", O_RDWR);
    dup2(nullFd, STDIN_FILENO);
    dup2(nullFd, STDOUT_FILENO);
    dup2(nullFd, STDERR_FILENO);
    // Exit 126 means the working folder could not be entered; 127 below means execl failed.
    if (chdir(workingDir.c_str()) != 0) _exit(126);
    for (const std::string& entry : environment) {
        const size_t equals = entry.find('=');
        setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

ChildProcess::~ChildProcess() {
    if (pid_ <= 0 || reaped_) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

void ChildProcess::signal(int number) const {
    if (pid_ > 0 && !reaped_) kill(pid_, number);
}

bool ChildProcess::waitFor(int timeoutMs, int& status) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // Polls with WNOHANG every 5 ms until the deadline. Once reaped, later calls return true at
    // once but leave `status` untouched.
    while (pid_ > 0 && !reaped_) {
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) == pid_) {
            reaped_ = true;
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return reaped_;
}
