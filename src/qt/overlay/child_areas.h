#pragma once

#include <vector>

#include "core/geometry.h"
#include "qt/overlay/device_pixels.h"

class QWidget;

namespace qt {

// Where the overlay's child widgets (the panel) lie, above every paint box: the pointer goes to
// them there, and the window shape keeps them.
class ChildAreas {
 public:
  // The visible children of `window` that are no windows of their own, in one walk.
  [[nodiscard]] static ChildAreas Of(const QWidget& window);

  // `logical` are the children's geometries in the window's logical pixels.
  ChildAreas(std::vector<core::Rect> logical, double device_pixel_ratio);

  // Whether a device pixel of the window lies on a child.
  [[nodiscard]] bool Covers(core::Point device) const;
  // The children's rectangles in device pixels.
  [[nodiscard]] std::vector<core::Rect> DeviceRects() const;

 private:
  std::vector<core::Rect> logical_;
  DevicePixels pixels_;
};

}  // namespace qt
