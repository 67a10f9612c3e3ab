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
// The resident part, in KiB, of Vantor's frame, one image of `frame_bytes` (its window's size) that
// should take memory only where it is drawn: the first private anonymous mapping of the frame's
// size (a large allocation is a mapping of its own), or beneath a compositing manager the System V
// segment of that size that it shares with the X server.
std::optional<long> FrameRssKib(pid_t pid, long frame_bytes);
// utime + stime from /proc/PID/stat (every thread of the process), in milliseconds.
std::optional<double> CpuMilliseconds(pid_t pid);
// The same from the process's CPU-time clock, to the nanosecond rather than the clock tick.
std::optional<double> PreciseCpuMilliseconds(pid_t pid);

}  // namespace probe
