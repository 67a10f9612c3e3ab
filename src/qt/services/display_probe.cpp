/*
 * Probes for an X server through a short-lived Xlib connection of its own.
 */
#include "qt/services/display_probe.h"

#include <X11/Xlib.h>

namespace qt {

bool XServerReachable() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XCloseDisplay(display);
  return true;
}

}  // namespace qt
