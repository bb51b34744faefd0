/*
 * Runs a tool with fork and execvp, with its standard output on a pipe. The parent reads the pipe
 * until the pipe closes or the deadline passes. A child that still holds the pipe at the deadline
 * gets SIGKILL, and in every case the child is then reaped. toolInstalled lets a test skip before
 * any tool is started.
 */
#include "ExternalTool.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

namespace {

[[noreturn]] void execTool(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment,
                           int outputFd) {
    // Only standard output is redirected; standard error stays shared with the test.
    dup2(outputFd, STDOUT_FILENO);
    for (const std::string& entry : extraEnvironment) {
        const size_t equals = entry.find('=');
        setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails; 127 is the status a shell gives a command it cannot run.
    _exit(127);
}

int remainingMs(std::chrono::steady_clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Clamped at 0, because a negative poll timeout would wait with no limit.
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

ToolResult runTool(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment,
                   int timeoutMs) {
    ToolResult result;
    int pipeFds[2];
    if (arguments.empty() || pipe(pipeFds) != 0) return result;
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFds[0]);
        execTool(arguments, extraEnvironment, pipeFds[1]);
    }
    // The parent closes its write end so that read sees end of file once the child's copies of it
    // close.
    close(pipeFds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool timedOut = false;
    char buffer[4096];
    while (true) {
        pollfd readable = {pipeFds[0], POLLIN, 0};
        const int ready = poll(&readable, 1, remainingMs(deadline));
        if (ready == 0) {
            timedOut = true;
            break;
        }
        // A failed poll, for instance one interrupted by a signal, is retried with the time still
        // left.
        if (ready < 0) continue;
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        result.output.append(buffer, static_cast<size_t>(got));
    }
    close(pipeFds[0]);
    if (timedOut) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // finished means the output closed before the deadline; the wait above has no time limit.
    result.finished = !timedOut;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

bool toolInstalled(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    // Empty PATH entries are skipped; PATH "/usr/bin:/bin" checks /usr/bin/xdotool and then
    // /bin/xdotool.
    while (std::getline(folders, folder, ':')) {
        if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return true;
    }
    return false;
}
