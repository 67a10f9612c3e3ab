/*
 * Keeps the set of keys that are down, built solely from the events passed to Observe. Key events
 * set or clear their own key, and the modifier flags of key and mouse events correct Shift and
 * Control. Keys that KeyOf does not map are never stored.
 */
#include "qt/overlay/event_keyboard_state.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>

namespace qt {
namespace {

[[nodiscard]] std::optional<platform::Key> KeyOf(int qt_key) {
  switch (qt_key) {
    case Qt::Key_Shift:
      return platform::Key::Shift;
    case Qt::Key_Control:
      return platform::Key::Control;
    case Qt::Key_Left:
      return platform::Key::Left;
    case Qt::Key_Up:
      return platform::Key::Up;
    case Qt::Key_Right:
      return platform::Key::Right;
    case Qt::Key_Down:
      return platform::Key::Down;
    default:
      return std::nullopt;
  }
}

}  // namespace

void EventKeyboardState::Observe(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Qt hands an unhandled key event on to each parent; taking it again changes nothing.
      const auto* key_event = static_cast<const QKeyEvent*>(&event);
      const bool press = event.type() == QEvent::KeyPress;
      // Auto-repeat sends releases while the key is still held; taking them would make it flicker
      // up.
      if (!press && key_event->isAutoRepeat()) break;
      const std::optional<platform::Key> key = KeyOf(key_event->key());
      // Shift and Control events count by their press or release alone. An unmapped key, such as a
      // letter, is nullopt, which differs from both, so its modifiers are still taken.
      if (key != platform::Key::Shift && key != platform::Key::Control) {
        TakeModifiers(key_event->modifiers());
      }
      if (key) Set(*key, press);
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      TakeModifiers(static_cast<const QMouseEvent&>(event).modifiers());
      break;
    case QEvent::ApplicationDeactivate:
      // The releases may go to another application, which would leave these keys down here.
      down_.clear();
      break;
    default:
      break;
  }
}

void EventKeyboardState::TakeModifiers(Qt::KeyboardModifiers modifiers) {
  // A missing flag also releases the key, so a release that went unseen is made good.
  Set(platform::Key::Shift, modifiers.testFlag(Qt::ShiftModifier));
  Set(platform::Key::Control, modifiers.testFlag(Qt::ControlModifier));
}

void EventKeyboardState::Set(platform::Key key, bool down) {
  if (down) {
    down_.insert(key);
  } else {
    down_.erase(key);
  }
}

}  // namespace qt
