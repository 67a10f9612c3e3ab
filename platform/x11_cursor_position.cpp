#include "platform/x11_cursor_position.h"

// Qt and xcb before Xlib: Xlib defines macros (None, Bool, Status) that collide with their names.
#include <xcb/xproto.h>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <X11/Xlib.h>

namespace platform {

// Sees the key events of Qt's connection as they are read, before Qt turns them into its own
// events, and hands each one's time and pointer position to the owner.
class X11CursorPosition::KeyEventFilter final : public QAbstractNativeEventFilter {
 public:
  explicit KeyEventFilter(X11CursorPosition& owner) : owner_(owner) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    // Every X event starts with its type; the high bit marks one sent by another client.
    const auto response_type =
        static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F;
    if (response_type != XCB_KEY_PRESS && response_type != XCB_KEY_RELEASE) return false;
    // Press and release events share one layout.
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    owner_.RememberKeyEvent(key->time, {key->root_x, key->root_y});
    return false;
  }

 private:
  X11CursorPosition& owner_;
};

X11CursorPosition::X11CursorPosition(_XDisplay& display) : display_(&display) {
  if (QCoreApplication::instance() == nullptr) return;
  filter_ = std::make_unique<KeyEventFilter>(*this);
  QCoreApplication::instance()->installNativeEventFilter(filter_.get());
}

X11CursorPosition::~X11CursorPosition() {
  if (filter_ != nullptr && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(filter_.get());
  }
}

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

std::optional<ScreenPoint> X11CursorPosition::AtKeyEvent(std::uint64_t time) const {
  // Qt stamps its key events with the X server's 32-bit time. From the newest back, so that of
  // two keys in the same millisecond the later one answers.
  for (std::size_t age = 1; age <= key_events_.size(); ++age) {
    const std::optional<KeyEvent>& event =
        key_events_[(next_ + key_events_.size() - age) % key_events_.size()];
    if (event && event->time == static_cast<std::uint32_t>(time)) return event->point;
  }
  return std::nullopt;
}

void X11CursorPosition::RememberKeyEvent(std::uint32_t time, ScreenPoint point) {
  key_events_[next_] = KeyEvent{time, point};
  next_ = (next_ + 1) % key_events_.size();
}

}  // namespace platform
