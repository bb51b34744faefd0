// A private X server for one test: Xvfb on a display number it picks itself
// (-displayfd), 640x480 at 24 bits, no TCP, stopped when the object goes.
#pragma once

#include <sys/types.h>

#include <string>

class XvfbServer {
public:
    // Starts Xvfb and waits up to `startTimeoutMs` for it to take a display.
    explicit XvfbServer(int startTimeoutMs = 10000);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool isRunning() const { return !display_.empty(); }
    // ":N", or empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};
