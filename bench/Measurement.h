// Small helpers shared by the benchmark's measurements: a monotonic clock in
// nanoseconds (the same for every process on the machine, so a parent and
// its child can compare readings) and the median of a set of runs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <vector>

inline std::int64_t monotonicNs() {
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The middle value (the mean of the two middle ones for an even count); 0
// for no values.
inline double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}
