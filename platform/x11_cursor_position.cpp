#include "platform/x11_cursor_position.h"

#include <X11/Xlib.h>

#include "platform/x11_connection.h"

namespace platform {

ScreenPoint X11CursorPosition::Position() const {
  Display* display = x11::Connection();
  if (display == nullptr) return {};
  Window root = 0;
  Window child = 0;
  int root_x = 0;
  int root_y = 0;
  int window_x = 0;
  int window_y = 0;
  unsigned int buttons = 0;
  XQueryPointer(display, DefaultRootWindow(display), &root, &child, &root_x, &root_y, &window_x,
                &window_y, &buttons);
  return {root_x, root_y};
}

}  // namespace platform
