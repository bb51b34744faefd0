// A program started for a measurement: its own working folder and extra
// environment, no standard input or output, stopped (SIGKILL) if still
// running when the object goes.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
public:
    ChildProcess(const std::string& program, const std::string& workingDir, const std::vector<std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    void signal(int number) const;
    // Waits up to `timeoutMs`; true when it exited, with its status in
    // `status` (-1 when killed by a signal).
    bool waitFor(int timeoutMs, int& status);

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};
