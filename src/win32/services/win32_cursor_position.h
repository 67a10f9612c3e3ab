#pragma once

#include "platform/cursor_position.h"

namespace win32 {

// The pointer's position in screen device pixels (GetCursorPos); the screen's origin when the
// system cannot tell, as on a secure desktop.
class Win32CursorPosition final : public platform::CursorPosition {
 public:
  [[nodiscard]] core::Point Position() const override;
};

}  // namespace win32
