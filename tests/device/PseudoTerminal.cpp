/*
 * Creates and owns a master and slave pseudo-terminal pair for tests, and reports each system-call
 * failure as a non-fatal googletest failure so the test goes on. The constructor opens the master,
 * grants and unlocks it, and opens the slave by its name. settings and apply read and write the
 * slave's termios. type writes on the master so the bytes arrive as slave input, and waitForInput
 * polls the slave's count of waiting bytes. describeSettings flattens a termios into one string
 * that two settings can be compared by.
 */
#include "PseudoTerminal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <thread>

PseudoTerminal::PseudoTerminal()
{
    // O_NOCTTY keeps the new master from becoming the test process's controlling terminal.
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
        ADD_FAILURE() << "cannot create a pseudo-terminal";
        // slave_ stays -1 and slavePath_ stays empty; a master that did open is still closed by
        // the destructor.
        return;
    }
    slavePath_ = ptsname(master_);
    // The slave is also opened with O_NOCTTY, so neither side becomes the test process's
    // controlling terminal.
    slave_ = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY);
    if (slave_ < 0) {
        ADD_FAILURE() << "cannot open " << slavePath_;
    }
}

PseudoTerminal::~PseudoTerminal()
{
    if (slave_ >= 0) {
        ::close(slave_);
    }
    if (master_ >= 0) {
        ::close(master_);
    }
}

termios PseudoTerminal::settings() const
{
    termios settings{};
    if (tcgetattr(slave_, &settings) != 0) {
        ADD_FAILURE() << "tcgetattr on " << slavePath_ << " failed";
    }
    return settings;
}

void PseudoTerminal::apply(const termios& settings)
{
    if (tcsetattr(slave_, TCSANOW, &settings) != 0) {
        ADD_FAILURE() << "tcsetattr on " << slavePath_ << " failed";
    }
}

void PseudoTerminal::type(const std::string& bytes)
{
    // A short write counts as a failure and is not retried.
    if (::write(master_, bytes.data(), bytes.size()) != ssize_t(bytes.size())) {
        ADD_FAILURE() << "typing on the pseudo-terminal failed";
    }
}

bool PseudoTerminal::waitForInput(int count, int timeoutMs) const
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        int waiting = 0;
        // A failing ioctl counts as "not yet", so the loop re-checks every millisecond until the
        // deadline and then answers false.
        if (ioctl(slave_, FIONREAD, &waiting) == 0 && waiting >= count) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::string describeSettings(const termios& settings)
{
    // snprintf truncates rather than overflows if the flags ever need more than 128 characters.
    char text[128];
    std::snprintf(text, sizeof text, "iflag=%#o oflag=%#o cflag=%#o lflag=%#o ispeed=%u ospeed=%u cc=",
                  unsigned(settings.c_iflag), unsigned(settings.c_oflag), unsigned(settings.c_cflag),
                  unsigned(settings.c_lflag), unsigned(cfgetispeed(&settings)),
                  unsigned(cfgetospeed(&settings)));
    std::string description = text;
    // Every control character is appended with a comma after it, the last one included, so two
    // descriptions differ wherever any single entry differs.
    for (cc_t value : settings.c_cc) {
        description += std::to_string(unsigned(value)) + ",";
    }
    return description;
}
