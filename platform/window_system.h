#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry.h"

namespace platform {

using core::Rect;

// An opaque native window id (an X11 Window).
using NativeWindow = std::uint64_t;

// Window-system services for the overlay window.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Sets both the bounding and the input shape of the window to the union of rects (window
  // coordinates, device pixels, sorted top to bottom then left to right, y-x banded).
  virtual void SetShape(NativeWindow window, const std::vector<Rect>& rects) = 0;
  // Moves the window between the topmost and the normal stacking band, without re-creating,
  // moving, resizing or activating it.
  virtual void SetStayOnTop(NativeWindow window, bool on_top) = 0;
};

}  // namespace platform
