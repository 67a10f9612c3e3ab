#include "qt/services/x11_cursor_position.h"

// Qt and xcb before Xlib: Xlib defines macros (None, Bool, Status) that collide with their names.
#include <xcb/xproto.h>
#include <QCoreApplication>

#include "qt/services/xcb_event_watch.h"

#include <X11/Xlib.h>

namespace qt {

X11CursorPosition::X11CursorPosition(_XDisplay& display) : display_(&display) {
  if (QCoreApplication::instance() == nullptr) return;
  key_watch_ = std::make_unique<XcbEventWatch>([this](std::uint8_t type, const void* event) {
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return;
    // Press and release events share one layout.
    const auto* key = static_cast<const xcb_key_press_event_t*>(event);
    RememberKeyEvent(key->time, {key->root_x, key->root_y});
  });
}

X11CursorPosition::~X11CursorPosition() = default;

core::Point X11CursorPosition::Position() const {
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

std::optional<core::Point> X11CursorPosition::AtKeyEvent(std::uint64_t time) const {
  // Qt stamps its key events with the X server's 32-bit time. From the newest back, so that of
  // two keys in the same millisecond the later one answers.
  for (std::size_t age = 1; age <= key_events_.size(); ++age) {
    const std::optional<KeyEvent>& event =
        key_events_[(next_ + key_events_.size() - age) % key_events_.size()];
    if (event && event->time == static_cast<std::uint32_t>(time)) return event->point;
  }
  return std::nullopt;
}

void X11CursorPosition::RememberKeyEvent(std::uint32_t time, core::Point point) {
  key_events_[next_] = KeyEvent{time, point};
  next_ = (next_ + 1) % key_events_.size();
}

}  // namespace qt
