#include "platform/x11_cursor_position.h"

#include <X11/Xlib.h>

namespace platform {

ScreenPoint X11CursorPosition::Position() const {
  Window root = 0;
  Window child = 0;
  int root_x = 0;
  int root_y = 0;
  int window_x = 0;
  int window_y = 0;
  unsigned int buttons = 0;
  XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &root_x, &root_y, &window_x,
                &window_y, &buttons);
  return {root_x, root_y};
}

}  // namespace platform
