#pragma once

#include <cstdint>

#include "core/geometry.h"

namespace qt {

// The arithmetic between a window's logical pixels (Qt's widget coordinates) and its device pixels
// (the frame's) at one device pixel ratio, which may be fractional.
class DevicePixels {
 public:
  explicit DevicePixels(double ratio) : ratio_(ratio) {}

  [[nodiscard]] double Ratio() const { return ratio_; }

  // A logical length in device pixels, rounded to the nearest.
  [[nodiscard]] std::int32_t Length(std::int32_t logical) const;
  // The device pixel that a logical position lies in.
  [[nodiscard]] core::Point PixelAt(double x, double y) const;
  // The device pixels that paint a logical rectangle: the origin's pixel, the size rounded.
  [[nodiscard]] core::Rect PaintedRect(const core::Rect& logical) const;
  // A logical rectangle with every coordinate rounded to the nearest device pixel.
  [[nodiscard]] core::Rect RoundedRect(const core::Rect& logical) const;
  // A logical rectangle with every coordinate cut to whole device pixels (towards zero).
  [[nodiscard]] core::Rect TruncatedRect(const core::Rect& logical) const;
  // The logical pixel holding a device pixel, cut towards zero.
  [[nodiscard]] core::Point LogicalPoint(core::Point device) const;
  // The smallest logical rectangle that covers a device rectangle.
  [[nodiscard]] core::Rect LogicalCover(const core::Rect& device) const;

 private:
  double ratio_;
};

}  // namespace qt
