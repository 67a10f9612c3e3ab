#pragma once

#include <QObject>

#include <set>

#include "platform/keyboard_state.h"

namespace toolkit {

// The keyboard as the program's own events report it, the way a desktop toolkit's key-state call
// answers: a key counts as down from the press event the program handles until its release
// event, so keys typed ahead while the program was busy act in their order. Shift and Ctrl are
// also taken from the modifier state that every key and mouse event carries, so a modifier held
// down while another application had the keyboard is seen at the next click. Everything is
// released when the program loses the keyboard.
//
// It watches the whole application once Watch() is called. Call it after the overlay form exists:
// the filter installed last sees each event first, so the state is up to date when the form's
// key handlers run.
class EventKeyboardState final : public QObject, public platform::KeyboardState {
 public:
  EventKeyboardState() = default;
  ~EventKeyboardState() override;

  void Watch();

  [[nodiscard]] bool IsDown(platform::Key key) const override { return down_.contains(key); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeModifiers(Qt::KeyboardModifiers modifiers);
  void Set(platform::Key key, bool down);

  std::set<platform::Key> down_;
};

}  // namespace toolkit
