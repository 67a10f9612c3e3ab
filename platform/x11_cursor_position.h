#pragma once

#include "platform/services.h"

namespace platform {

// The pointer's position on the root window (XQueryPointer). (0, 0) without an X connection.
class X11CursorPosition final : public CursorPosition {
 public:
  [[nodiscard]] ScreenPoint Position() const override;
};

}  // namespace platform
