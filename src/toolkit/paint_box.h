#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "raster/canvas.h"
#include "toolkit/component.h"
#include "toolkit/control.h"
#include "core/geometry.h"

namespace toolkit {

// A control without a window of its own: the overlay form paints it into its back buffer in
// stacking order and routes the pointer to it. Position and size are in the form's client
// pixels (device pixels); handler coordinates are relative to the box's own top-left corner.
class PaintBox final : public Component {
 public:
  explicit PaintBox(std::string name) : Component(std::move(name), ComponentKind::PaintBox) {}

  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  // Shown as a tool tip while the pointer rests on the box; none when empty.
  std::string Hint;
  // The pointer shape while the pointer is over the box or the box holds the capture.
  PointerShape Cursor = PointerShape::Arrow;

  // Draws the box on a canvas whose (0, 0) is the box's top-left corner.
  std::function<void(raster::Canvas& canvas)> OnPaint;
  std::function<void(Component& sender, MouseButton button, int x, int y)> OnMouseDown;
  std::function<void(Component& sender, int x, int y)> OnMouseMove;
  std::function<void(Component& sender, MouseButton button, int x, int y)> OnMouseUp;
  std::function<void(Component& sender)> OnMouseEnter;
  std::function<void(Component& sender)> OnMouseLeave;

  [[nodiscard]] core::Rect Bounds() const { return {Left, Top, Width, Height}; }

  [[nodiscard]] bool Contains(std::int64_t x, std::int64_t y) const {
    return x >= Left && y >= Top && x < std::int64_t{Left} + Width &&
           y < std::int64_t{Top} + Height;
  }
};

}  // namespace toolkit
