// What /proc tells about a running process: CPU time used so far, peak
// resident memory, and whether it has a handler of its own for a signal.
#pragma once

#include <sys/types.h>

// User plus system CPU time of all its threads, in seconds (clock ticks of
// /proc/PID/stat, usually 10 ms each); negative when unreadable.
double cpuSeconds(pid_t pid);

// VmHWM, the peak resident set size, in KiB; negative when unreadable.
long peakResidentKiB(pid_t pid);

// True while the process catches `number` (SigCgt of /proc/PID/status).
bool catchesSignal(pid_t pid, int number);
