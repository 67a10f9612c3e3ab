#pragma once

#include <cstdint>
#include <optional>

#include "core/geometry.h"

namespace platform {

// The pointer's position in screen device pixels.
class CursorPosition {
 public:
  virtual ~CursorPosition() = default;

  // Where the pointer is now.
  [[nodiscard]] virtual core::Point Position() const = 0;

  // Where the pointer was when the key event stamped with this window-system time went down or
  // up, while that event is among the latest few; nothing when it is not known. A program that
  // falls behind its input finds each key where it happened, not where the pointer has gone since.
  [[nodiscard]] virtual std::optional<core::Point> AtKeyEvent(std::uint64_t /*time*/) const {
    return std::nullopt;
  }
};

}  // namespace platform
