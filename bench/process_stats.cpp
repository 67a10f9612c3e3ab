#include "process_stats.h"

#include <unistd.h>

#include <ctime>

#include <fstream>
#include <sstream>
#include <string>

namespace probe {
namespace {

// The number after "Key:" in a /proc file of "Key: value kB" lines.
std::optional<long> KibField(const std::string& path, const std::string& key) {
  std::ifstream file(path);
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind(key + ":", 0) != 0) continue;
    std::istringstream fields(line.substr(key.size() + 1));
    long kib = 0;
    if (fields >> kib) return kib;
  }
  return std::nullopt;
}

}  // namespace

std::optional<long> ResidentKib(pid_t pid) {
  return KibField("/proc/" + std::to_string(pid) + "/status", "VmRSS");
}

std::optional<long> ProportionalKib(pid_t pid) {
  return KibField("/proc/" + std::to_string(pid) + "/smaps_rollup", "Pss");
}

std::optional<long> FrameRssKib(pid_t pid, long frame_bytes) {
  const long page = sysconf(_SC_PAGESIZE);
  const long frame_kib = (frame_bytes + page - 1) / page * page / 1024;
  std::ifstream file("/proc/" + std::to_string(pid) + "/smaps");
  std::string line;
  std::optional<long> sized_rss;
  bool may_hold_frame = false;
  long size = 0;
  while (std::getline(file, line)) {
    // A mapping's header, "start-end perms offset device inode [path]", then its fields as
    // "Key: value kB" lines.
    if (line.find('-') < line.find(' ')) {
      std::istringstream fields(line);
      std::string range, perms, offset, device, inode, path;
      fields >> range >> perms >> offset >> device >> inode;
      std::getline(fields >> std::ws, path);
      // Private anonymous memory, or beneath a compositing manager a System V segment shared with
      // the X server.
      may_hold_frame = (perms == "rw-p" && inode == "0" && path.empty()) ||
                       (perms == "rw-s" && path.rfind("/SYSV", 0) == 0);
      size = 0;
      continue;
    }
    std::istringstream fields(line.substr(line.find(':') + 1));
    long kib = 0;
    if (line.rfind("Size:", 0) == 0 && fields >> kib) size = kib;
    if (line.rfind("Rss:", 0) != 0 || !(fields >> kib)) continue;
    // An allocator adds a page at most for its own bookkeeping.
    if (may_hold_frame && size >= frame_kib && size <= frame_kib + page / 1024 && !sized_rss) {
      sized_rss = kib;
    }
  }
  return sized_rss;
}

std::optional<double> CpuMilliseconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  if (!std::getline(file, stat)) return std::nullopt;
  // The command name, field 2, is in parentheses and may hold spaces: count from its end.
  const auto name_end = stat.rfind(')');
  if (name_end == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(name_end + 1));
  std::string field;
  // Fields 3 to 13 come before utime (14) and stime (15).
  for (int skipped = 3; skipped <= 13; ++skipped) fields >> field;
  unsigned long long utime = 0;
  unsigned long long stime = 0;
  if (!(fields >> utime >> stime)) return std::nullopt;
  return static_cast<double>(utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::optional<double> PreciseCpuMilliseconds(pid_t pid) {
  clockid_t clock = 0;
  timespec time{};
  if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &time) != 0)
    return std::nullopt;
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace probe
