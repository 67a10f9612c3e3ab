#pragma once

#include <QEvent>

#include <set>

#include "platform/keyboard_state.h"

namespace qt {

// The keyboard as the program's own events report it, the way a desktop toolkit's key-state call
// answers: a key counts as down from the press event the program handles until its release
// event, so keys typed ahead while the program was busy act in their order. Shift and Ctrl are
// also taken from the modifier state that every key and mouse event carries, so a modifier held
// down while another application had the keyboard is seen at the next click. Everything is
// released when the program loses the keyboard.
//
// It learns of events through Observe, which the overlay's key preview calls for every event of the
// application before the window's key handlers run.
class EventKeyboardState final : public platform::KeyboardState {
 public:
  [[nodiscard]] bool IsDown(platform::Key key) const override { return down_.contains(key); }

  void Observe(const QEvent& event);

 private:
  void TakeModifiers(Qt::KeyboardModifiers modifiers);
  void Set(platform::Key key, bool down);

  std::set<platform::Key> down_;
};

}  // namespace qt
