/*
 * Scales by one ratio, multiplying towards device pixels and dividing towards logical ones. The
 * methods differ mainly in how they round, which decides the pixels at the edges, so one cannot
 * stand in for another. The ratio must be above zero, since LogicalPoint and LogicalCover divide
 * by it.
 */
#include "qt/overlay/device_pixels.h"

#include <cmath>

namespace qt {
namespace {

// Halves go away from zero: 4.5 becomes 5, -4.5 becomes -5.
std::int32_t Rounded(double value) {
  return static_cast<std::int32_t>(std::lround(value));
}
std::int32_t Floored(double value) {
  return static_cast<std::int32_t>(std::floor(value));
}

}  // namespace

std::int32_t DevicePixels::Length(std::int32_t logical) const {
  return Rounded(logical * ratio_);
}

core::Point DevicePixels::PixelAt(double x, double y) const {
  return core::Point{Floored(x * ratio_), Floored(y * ratio_)};
}

// At ratio 1.5, x 1 and width 3 give origin 1 (1.5 floored) and width 5 (4.5 rounded); RoundedRect
// would start at 2.
core::Rect DevicePixels::PaintedRect(const core::Rect& logical) const {
  const core::Point origin = PixelAt(logical.x, logical.y);
  return core::Rect{origin.x, origin.y, Length(logical.width), Length(logical.height)};
}

core::Rect DevicePixels::RoundedRect(const core::Rect& logical) const {
  return core::Rect{Rounded(logical.x * ratio_), Rounded(logical.y * ratio_),
                    Rounded(logical.width * ratio_), Rounded(logical.height * ratio_)};
}

core::Rect DevicePixels::TruncatedRect(const core::Rect& logical) const {
  return core::Rect{static_cast<std::int32_t>(logical.x * ratio_),
                    static_cast<std::int32_t>(logical.y * ratio_),
                    static_cast<std::int32_t>(logical.width * ratio_),
                    static_cast<std::int32_t>(logical.height * ratio_)};
}

core::Point DevicePixels::LogicalPoint(core::Point device) const {
  return core::Point{static_cast<std::int32_t>(device.x / ratio_),
                     static_cast<std::int32_t>(device.y / ratio_)};
}

core::Rect DevicePixels::LogicalCover(const core::Rect& device) const {
  // Origin and size are scaled apart and then added, as QRectF::toAlignedRect does.
  const double x = device.x / ratio_;
  const double y = device.y / ratio_;
  const double width = device.width / ratio_;
  const double height = device.height / ratio_;
  const std::int32_t left = Floored(x);
  const std::int32_t top = Floored(y);
  // At ratio 1.5, device x 1 and width 3 span 0.67 to 2.67, so left is 0 and the width 3.
  return core::Rect{left, top, static_cast<std::int32_t>(std::ceil(x + width)) - left,
                    static_cast<std::int32_t>(std::ceil(y + height)) - top};
}

}  // namespace qt
