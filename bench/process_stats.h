// What /proc tells about a running process: its resident memory and the CPU time it has used.
#pragma once

#include <sys/types.h>
#include <optional>

namespace probe {

// VmRSS from /proc/PID/status, in KiB.
std::optional<long> ResidentKib(pid_t pid);
// Pss from /proc/PID/smaps_rollup, in KiB: resident pages, each shared page divided among the
// processes that map it.
std::optional<long> ProportionalKib(pid_t pid);
// utime + stime from /proc/PID/stat (every thread of the process), in milliseconds.
std::optional<double> CpuMilliseconds(pid_t pid);

}  // namespace probe
