#include "qt/overlay/event_cursor_position.h"

#include <QInputEvent>
#include <QKeyEvent>

namespace qt {

core::Point EventCursorPosition::Position() const {
  if (key_time_) {
    if (const std::optional<core::Point> at_key = source_.AtKeyEvent(*key_time_)) {
      return *at_key;
    }
  }
  return source_.Position();
}

void EventCursorPosition::Observe(const QEvent& event) {
  // Events that only follow from input (paints, timers, focus) leave the key in force: they may
  // arrive while its handler runs.
  if (!event.isInputEvent()) return;
  if (const auto* key = dynamic_cast<const QKeyEvent*>(&event)) {
    key_time_ = key->timestamp();
  } else {
    key_time_.reset();
  }
}

}  // namespace qt
