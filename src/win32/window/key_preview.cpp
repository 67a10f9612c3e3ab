/*
 * Turns key messages into calls of the window's two handlers and into focus moves along the tab
 * chain. A key press is tried as an arrow move first, then reported through the guard, and only
 * then tested for Tab, so the handler hears of a Tab before the focus leaves. A true result tells
 * the receiver to drop the message.
 */
#include "win32/window/key_preview.h"

#include <algorithm>
#include <utility>

namespace win32 {
namespace {

bool IsArrowKey(WPARAM key) {
  return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

}  // namespace

toolkit::KeyCode KeyCodeOf(WPARAM virtual_key) {
  // toolkit::KeyCode numbers its keys as the virtual-key codes.
  switch (virtual_key) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case 'C':
    case 'L':
    case 'S':
    case VK_APPS:
    case VK_F10:
      return static_cast<toolkit::KeyCode>(virtual_key);
    default:
      return toolkit::KeyCode::Other;
  }
}

KeyPreview::KeyPreview(const KeyHandler& on_key_down, const KeyHandler& on_key_up, Guard guard)
    : on_key_down_(on_key_down), on_key_up_(on_key_up), guard_(std::move(guard)) {}

bool KeyPreview::Preview(HWND receiver, UINT message, WPARAM key, bool arrows_move_focus) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      if (arrows_move_focus && IsArrowKey(key)) {
        MoveFocus(receiver, key == VK_RIGHT || key == VK_DOWN);
        return true;
      }
      const toolkit::KeyCode code = KeyCodeOf(key);
      if (on_key_down_) guard_([&] { on_key_down_(code); });
      if (message == WM_KEYDOWN && key == VK_TAB) {
        // GetKeyState is negative while Shift is held, so zero or above means forward.
        MoveFocus(receiver, GetKeyState(VK_SHIFT) >= 0);
        return true;
      }
      return false;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      const toolkit::KeyCode code = KeyCodeOf(key);
      if (on_key_up_) guard_([&] { on_key_up_(code); });
      return false;
    }
    case WM_CHAR:
      // The tab character of a Tab that moved the focus.
      return key == L'\t';
    default:
      return false;
  }
}

bool KeyPreview::MoveFocus(HWND from, bool forward) {
  if (chain_.empty()) return false;
  const auto found = std::find(chain_.begin(), chain_.end(), from);
  const auto count = static_cast<std::ptrdiff_t>(chain_.size());
  // A window outside the chain starts just beyond one end, so the first step lands on the first
  // stop going forward and on the last going back.
  std::ptrdiff_t index = found == chain_.end() ? (forward ? -1 : count) : found - chain_.begin();
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    // The second modulo keeps the index from going negative: with three stops, back from 0 gives
    // -1, then 2.
    index = ((forward ? index + 1 : index - 1) % count + count) % count;
    HWND next = chain_[static_cast<std::size_t>(index)];
    if (IsWindowVisible(next) != FALSE && IsWindowEnabled(next) != FALSE) {
      SetFocus(next);
      return true;
    }
  }
  return false;
}

}  // namespace win32
