// Finds the window a started process shows, as the X server sees it: among the top-level windows
// made since the watch began, the first viewable one that belongs to the process.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <optional>
#include <set>

namespace probe {

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class WindowWatch {
 public:
  // Notes the top-level windows that exist now and asks for notice of new ones, so that the
  // connection becomes readable when a window is made, mapped or reparented.
  explicit WindowWatch(Display* display);

  // The viewable window whose _NET_WM_PID is pid, searched in every new top-level window and its
  // children (a window manager's frame holds the client); failing that, a new viewable top-level
  // window larger than one pixel in which no window names a process.
  std::optional<Window> FindViewable(pid_t pid);

  // The window's area in root coordinates; nothing once the window is gone.
  std::optional<Rect> AreaOnRoot(Window window);

  // Reads the notices that arrived and tells how many there were: each may mean a window changed.
  int DrainEvents();

 private:
  Display* display_;
  Window root_;
  Atom net_wm_pid_;
  std::set<Window> before_;
  std::set<Window> watched_;
};

}  // namespace probe
