#pragma once

#include "core/geometry.h"

namespace platform {

using core::ScreenPoint;

// The pointer's position in screen device pixels.
class CursorPosition {
 public:
  virtual ~CursorPosition() = default;
  [[nodiscard]] virtual ScreenPoint Position() const = 0;
};

}  // namespace platform
