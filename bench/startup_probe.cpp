// Measures a program's start from outside, as a user would see it: starts the command, then
// watches the X server until a window of the new process is viewable ("mapped") and until a pixel
// inside that window differs from what the screen showed before the start ("first frame"). Then it
// waits until the window has been mapped for --settle-ms and reads the process's resident memory
// (VmRSS and PSS), and with --idle-ms it leaves the process alone that long and reads the CPU
// time it used meanwhile. The pointer is moved to the screen's lower-right corner before the start.
//
// Prints one line, times in milliseconds from just before the start, memory in KiB:
//   mapped_ms=112.4 first_frame_ms=130.9 rss_kib=52000 pss_kib=31000 [frame_rss_kib=1200]
//   [idle_cpu_ms=20]
// frame_rss_kib is the resident part of Vantor's frame (see probe::FrameRssKib).
// Exits with 1 when the command fails to start, dies before the end or shows no window in time.

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "process_stats.h"
#include "screen_samples.h"
#include "window_watch.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int settle_ms = 1000;
  int idle_ms = 0;
  int timeout_ms = 30000;
  int row_step = 8;
  std::string log = "/dev/null";
  std::vector<char*> command;
};

constexpr const char* kUsage =
    "usage: startup_probe [--settle-ms N] [--idle-ms N] [--timeout-ms N] [--row-step N]\n"
    "                     [--log FILE] -- command [argument...]\n";

std::optional<Options> ParseOptions(int argc, char* argv[]) {
  Options options;
  int i = 1;
  for (; i < argc && std::string(argv[i]) != "--"; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const char* value = argv[++i];
    if (name == "--log") {
      options.log = value;
      continue;
    }
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    if (*end != '\0' || number < 0) return std::nullopt;
    if (name == "--settle-ms") {
      options.settle_ms = static_cast<int>(number);
    } else if (name == "--idle-ms") {
      options.idle_ms = static_cast<int>(number);
    } else if (name == "--timeout-ms") {
      options.timeout_ms = static_cast<int>(number);
    } else if (name == "--row-step") {
      options.row_step = static_cast<int>(number);
    } else {
      return std::nullopt;
    }
  }
  for (++i; i < argc; ++i) options.command.push_back(argv[i]);
  if (options.command.empty()) return std::nullopt;
  options.command.push_back(nullptr);
  return options;
}

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Starts the command in a process group of its own, its output going to the log.
pid_t Start(const Options& options) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  setpgid(0, 0);
  const int log = open(options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  const int nothing = open("/dev/null", O_RDONLY);
  if (log >= 0) {
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
  }
  if (nothing >= 0) dup2(nothing, STDIN_FILENO);
  execvp(options.command[0], options.command.data());
  std::perror(options.command[0]);
  _exit(127);
}

// Why the process is no longer running, or nothing while it runs.
std::optional<std::string> Ended(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) return std::nullopt;
  if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
  return "exited with status " + std::to_string(WEXITSTATUS(status));
}

// Ends the process group: politely first, then for good.
void Stop(pid_t pid) {
  kill(-pid, SIGTERM);
  const auto asked = Clock::now();
  while (MillisecondsSince(asked) < 3000) {
    if (waitpid(pid, nullptr, WNOHANG) != 0) {
      kill(-pid, SIGKILL);  // anything it started
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(-pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Waits up to a millisecond for news from the X server.
void WaitForServer(Display* display) {
  pollfd server{ConnectionNumber(display), POLLIN, 0};
  poll(&server, 1, 1);
}

int Fail(pid_t pid, const std::string& why) {
  std::fprintf(stderr, "startup_probe: the command %s\n", why.c_str());
  Stop(pid);
  return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  probe::ScreenSamples screen(options->row_step);
  if (display == nullptr || !screen.Connected()) {
    std::fputs("startup_probe: cannot open the X display named by DISPLAY\n", stderr);
    return 1;
  }
  fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
  const Window root = DefaultRootWindow(display);
  XWarpPointer(display, None, root, 0, 0, 0, 0, DisplayWidth(display, DefaultScreen(display)) - 1,
               DisplayHeight(display, DefaultScreen(display)) - 1);
  probe::WindowWatch watch(display);

  const auto start = Clock::now();
  const pid_t pid = Start(*options);
  if (pid < 0) {
    std::perror("startup_probe: fork");
    return 1;
  }

  std::optional<Window> window;
  double mapped_ms = 0;
  auto last_search = start;
  while (!window) {
    const bool news = watch.DrainEvents() > 0;
    // Notices wake the search; a slow poll covers changes no notice reaches.
    if (news || Clock::now() - last_search > std::chrono::milliseconds(5)) {
      last_search = Clock::now();
      window = watch.FindViewable(pid);
      if (window) break;
    }
    if (const auto ended = Ended(pid)) return Fail(pid, *ended + " before its window was mapped");
    if (MillisecondsSince(start) > options->timeout_ms)
      return Fail(pid, "mapped no window in time");
    WaitForServer(display);
  }
  mapped_ms = MillisecondsSince(start);

  double first_frame_ms = 0;
  for (;;) {
    const auto area = watch.AreaOnRoot(*window);
    if (area && screen.Changed(*area)) break;
    if (const auto ended = Ended(pid)) return Fail(pid, *ended + " before its first frame");
    if (MillisecondsSince(start) > options->timeout_ms) {
      return Fail(pid, "drew nothing in its window in time");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  first_frame_ms = MillisecondsSince(start);

  const auto settled = start + std::chrono::duration<double, std::milli>(
                                   std::max(first_frame_ms, mapped_ms + options->settle_ms));
  std::this_thread::sleep_until(settled);
  const auto rss = probe::ResidentKib(pid);
  const auto pss = probe::ProportionalKib(pid);
  const auto frame_area = watch.AreaOnRoot(*window);
  const auto frame = frame_area
                         ? probe::FrameRssKib(pid, 4L * frame_area->width * frame_area->height)
                         : std::nullopt;
  if (const auto ended = Ended(pid)) return Fail(pid, *ended + " before its memory was read");
  if (!rss || !pss) return Fail(pid, "has no memory figures in /proc");

  std::optional<double> idle_cpu_ms;
  if (options->idle_ms > 0) {
    const auto before = probe::CpuMilliseconds(pid);
    std::this_thread::sleep_for(std::chrono::milliseconds(options->idle_ms));
    const auto after = probe::CpuMilliseconds(pid);
    if (const auto ended = Ended(pid)) return Fail(pid, *ended + " while it was left idle");
    if (!before || !after) return Fail(pid, "has no CPU time in /proc");
    idle_cpu_ms = *after - *before;
  }
  Stop(pid);

  std::printf("mapped_ms=%.1f first_frame_ms=%.1f rss_kib=%ld pss_kib=%ld", mapped_ms,
              first_frame_ms, *rss, *pss);
  if (frame) std::printf(" frame_rss_kib=%ld", *frame);
  if (idle_cpu_ms) std::printf(" idle_cpu_ms=%.0f", *idle_cpu_ms);
  std::printf("\n");
  XCloseDisplay(display);
  return 0;
}
