#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "toolkit/key_codes.h"

namespace win32 {

// The window's key preview and the panel's tab order. Every key message of the overlay and of its
// controls passes through Preview before the control's own handling, whichever message loop
// (the program's, a dialog's, a menu's) dispatched it: the controls are subclassed rather than
// relying on one loop. Tab moves along the chain of tab stops in their designed order, kept here
// rather than in the z-order, which keeps the designed stacking of controls that overlap.
class KeyPreview {
 public:
  using KeyHandler = std::function<void(toolkit::KeyCode key)>;
  using Guard = std::function<void(const std::function<void()>&)>;

  // The handlers are the window's; they are read at each key, so they may be set later.
  KeyPreview(const KeyHandler& on_key_down, const KeyHandler& on_key_up, Guard guard);

  // A key message reached `receiver`. True when the message is taken here (focus moved) and the
  // receiver must not handle it. `arrows_move_focus`: the receiver is a check box, whose arrow
  // keys move the focus instead of reaching the preview.
  bool Preview(HWND receiver, UINT message, WPARAM key, bool arrows_move_focus = false);

  void SetTabChain(std::vector<HWND> chain) { chain_ = std::move(chain); }
  // Moves the focus from `from` to the next (or previous) visible, enabled tab stop; false when
  // there is none.
  bool MoveFocus(HWND from, bool forward);

 private:
  const KeyHandler& on_key_down_;
  const KeyHandler& on_key_up_;
  Guard guard_;
  std::vector<HWND> chain_;
};

// The key of a virtual-key code, as the key preview reports it.
[[nodiscard]] toolkit::KeyCode KeyCodeOf(WPARAM virtual_key);

}  // namespace win32
