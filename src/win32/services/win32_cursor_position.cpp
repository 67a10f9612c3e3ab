/*
 * Asks the system for the pointer's position at each call, keeping no state.
 */
#include "win32/services/win32_cursor_position.h"

#include <windows.h>

namespace win32 {

core::Point Win32CursorPosition::Position() const {
  POINT point{};
  if (!GetCursorPos(&point)) return {};
  return core::Point{point.x, point.y};
}

}  // namespace win32
