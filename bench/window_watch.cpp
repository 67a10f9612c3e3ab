/*
 * Tells a new program's window from those already on the screen by asking the X server for its
 * window tree and the _NET_WM_PID properties in it. The constructor records the existing top-level
 * windows and subscribes to changes; FindViewable then searches only later ones, subscribing to
 * each as it meets it. DrainEvents just counts notices, which lets a caller decide when to search
 * again.
 */
#include "window_watch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <vector>

namespace probe {
namespace {

std::vector<Window> Children(Display* display, Window window) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> result;
  if (XQueryTree(display, window, &root, &parent, &children, &count) != 0) {
    result.assign(children, children + count);
  }
  if (children != nullptr) XFree(children);
  return result;
}

std::optional<long> WindowPid(Display* display, Window window, Atom net_wm_pid) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  std::optional<long> pid;
  if (XGetWindowProperty(display, window, net_wm_pid, 0, 1, False, XA_CARDINAL, &type, &format,
                         &items, &remaining, &data) == Success &&
      type == XA_CARDINAL && format == 32 && items == 1) {
    // Xlib hands format 32 items back as an array of long, even where long has 64 bits.
    pid = *reinterpret_cast<long*>(data);
  }
  if (data != nullptr) XFree(data);
  return pid;
}

struct Owner {
  std::optional<Window> own;  // the window naming the process
  bool names_another = false;
  bool names_any = false;
};

// Looks for the window naming pid in window and its descendants, a few levels deep.
Owner FindOwner(Display* display, Window window, pid_t pid, Atom net_wm_pid, int depth) {
  Owner owner;
  if (const auto named = WindowPid(display, window, net_wm_pid)) {
    owner.names_any = true;
    if (*named == pid) {
      owner.own = window;
    } else {
      owner.names_another = true;
    }
    // A window that names a process settles its whole subtree, so nothing below it is searched.
    return owner;
  }
  if (depth == 0) return owner;
  for (const Window child : Children(display, window)) {
    const Owner found = FindOwner(display, child, pid, net_wm_pid, depth - 1);
    if (found.own) return found;
    owner.names_any = owner.names_any || found.names_any;
    owner.names_another = owner.names_another || found.names_another;
  }
  return owner;
}

bool Viewable(Display* display, Window window, int* width = nullptr, int* height = nullptr) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  if (width != nullptr) *width = attributes.width;
  if (height != nullptr) *height = attributes.height;
  // IsViewable also requires every ancestor to be mapped, so a mapped client in an unmapped frame
  // does not count.
  return attributes.map_state == IsViewable;
}

// A window may vanish between two requests; that is no reason to stop.
int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

WindowWatch::WindowWatch(Display* display)
    : display_(display),
      root_(DefaultRootWindow(display)),
      net_wm_pid_(XInternAtom(display, "_NET_WM_PID", False)) {
  // The handler is process-wide; Xlib's default one would exit the program on a BadWindow error.
  XSetErrorHandler(IgnoreError);
  // Subscribing before listing leaves no gap: a window made after the list still sends its notice.
  XSelectInput(display_, root_, SubstructureNotifyMask);
  for (const Window window : Children(display_, root_)) before_.insert(window);
  XSync(display_, False);
}

std::optional<Window> WindowWatch::FindViewable(pid_t pid) {
  std::optional<Window> unnamed;
  for (const Window top : Children(display_, root_)) {
    if (before_.contains(top)) continue;
    // A frame maps its client inside itself: that notice goes to the frame's listeners only.
    if (watched_.insert(top).second) {
      XSelectInput(display_, top, StructureNotifyMask | SubstructureNotifyMask);
    }
    // Depth 3 covers the top-level window and three levels below it.
    const Owner owner = FindOwner(display_, top, pid, net_wm_pid_, 3);
    if (owner.own) {
      if (Viewable(display_, *owner.own)) return owner.own;
      continue;
    }
    int width = 0;
    int height = 0;
    // Only a fallback, so the loop goes on: a later viewable window that names pid wins. A 1x1
    // window has area 1 and is passed over.
    if (!owner.names_any && !unnamed && Viewable(display_, top, &width, &height) &&
        width * height > 1) {
      unnamed = top;
    }
  }
  return unnamed;
}

std::optional<Rect> WindowWatch::AreaOnRoot(Window window) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display_, window, &attributes) == 0) return std::nullopt;
  int x = 0;
  int y = 0;
  Window child = 0;
  if (XTranslateCoordinates(display_, window, root_, 0, 0, &x, &y, &child) == 0) {
    return std::nullopt;
  }
  return Rect{x, y, attributes.width, attributes.height};
}

int WindowWatch::DrainEvents() {
  int count = 0;
  // XNextEvent would block on an empty queue, so XPending is asked before each read.
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    ++count;
  }
  return count;
}

}  // namespace probe
