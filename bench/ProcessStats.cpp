/*
 * Reads a running process's figures from the text files under /proc/PID. CPU time comes from the
 * stat line. Peak memory and the caught-signal mask come from named lines of the status file,
 * found by statusField.
 */
#include "ProcessStats.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string statusField(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // Matches "Name:" at the start of the line and returns the rest, leading whitespace and
        // unit included. For example, "VmHWM:\t  20480 kB" gives "\t  20480 kB", which stol reads
        // as 20480.
        if (line.compare(0, name.size() + 1, name + ":") == 0) return line.substr(name.size() + 1);
    }
    return {};
}

}  // namespace

double cpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The command name in parentheses may hold spaces; fields count from
    // after its closing parenthesis, where field 3 (state) begins.
    const size_t closing = text.rfind(')');
    if (closing == std::string::npos) return -1;
    std::istringstream fields(text.substr(closing + 2));
    std::string field;
    unsigned long long userTicks = 0, systemTicks = 0;
    // utime and stime are fields 14 and 15, so counting starts at 3 (the state) and stops after
    // 15.
    for (int number = 3; number <= 15 && fields >> field; ++number) {
        if (number == 14) userTicks = std::stoull(field);
        if (number == 15) systemTicks = std::stoull(field);
    }
    return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long peakResidentKiB(pid_t pid) {
    const std::string value = statusField(pid, "VmHWM");
    return value.empty() ? -1 : std::stol(value);
}

bool catchesSignal(pid_t pid, int number) {
    const std::string value = statusField(pid, "SigCgt");
    if (value.empty()) return false;
    // SigCgt is a hex mask with bit n-1 for signal n, so SIGTERM (15) is bit 14.
    return (std::stoull(value, nullptr, 16) >> (number - 1)) & 1u;
}
