/*
 * Translates the platform's key names to virtual-key codes and tests the thread's state for them.
 */
#include "win32/services/win32_keyboard_state.h"

#include <windows.h>

namespace win32 {
namespace {

[[nodiscard]] int VirtualKey(platform::Key key) {
  switch (key) {
    case platform::Key::Shift:
      return VK_SHIFT;
    case platform::Key::Control:
      return VK_CONTROL;
    case platform::Key::Left:
      return VK_LEFT;
    case platform::Key::Up:
      return VK_UP;
    case platform::Key::Right:
      return VK_RIGHT;
    case platform::Key::Down:
      return VK_DOWN;
  }
  // Zero is no virtual key; IsDown reports it as not down.
  return 0;
}

}  // namespace

bool Win32KeyboardState::IsDown(platform::Key key) const {
  const int virtual_key = VirtualKey(key);
  // The mask drops the low bit, which tells whether a key is toggled.
  return virtual_key != 0 && (GetKeyState(virtual_key) & 0x8000) != 0;
}

}  // namespace win32
