#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

#include "toolkit/key_codes.h"

#include "qt/overlay/event_cursor_position.h"
#include "qt/overlay/event_keyboard_state.h"

namespace qt {

// The key of a Qt key event as the window's handlers take it.
[[nodiscard]] toolkit::KeyCode KeyCodeOf(int qt_key);


// A window's key preview, as one application-wide event filter: every event first brings the key
// state and the pointer of the event being handled up to date, then key events of the window and
// its children go to the window's key handlers before the focused widget handles them. One filter,
// so the state is always current when the handlers run. Auto-repeated presses count, auto-repeated
// releases do not; arrow keys pressed while a check box has focus are left to the check box.
class KeyPreview final : public QObject {
 public:
  using KeyHandler = std::function<void(toolkit::KeyCode key)>;
  // Runs a handler so that a failure in it ends that handler only.
  using Guard = std::function<void(const std::function<void()>&)>;

  // The handlers are read at each key event, so they may be set after construction.
  KeyPreview(QWidget& window, const KeyHandler& on_key_down, const KeyHandler& on_key_up,
             Guard guard);
  ~KeyPreview() override;

  // The state that every event updates first; none by default.
  void SetKeyState(EventKeyboardState* state) { state_ = state; }
  void SetPointerState(EventCursorPosition* pointer) { pointer_ = pointer; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Preview(QWidget& receiver, const QKeyEvent& event);

  QWidget& window_;
  const KeyHandler& on_key_down_;
  const KeyHandler& on_key_up_;
  Guard guard_;
  EventKeyboardState* state_ = nullptr;
  EventCursorPosition* pointer_ = nullptr;
};

}  // namespace qt
