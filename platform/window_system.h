#pragma once

#include <cstdint>
#include <vector>

#include "core/geometry.h"

namespace platform {

using core::Rect;

// An opaque native window id (an X11 Window).
using NativeWindow = std::uint64_t;

// Which of a window's shapes to set: the bounding shape decides what is shown, the input shape
// where the pointer is taken.
enum class ShapeParts { Bounding, Input, Both };

// Window-system services for the overlay window.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Sets the window's shapes to the union of rects (window coordinates, device pixels, sorted
  // top to bottom then left to right, y-x banded).
  virtual void SetShape(NativeWindow window, const std::vector<Rect>& rects, ShapeParts parts) = 0;
  // Moves the window between the topmost and the normal stacking band, without re-creating,
  // moving, resizing or activating it.
  virtual void SetStayOnTop(NativeWindow window, bool on_top) = 0;
};

}  // namespace platform
