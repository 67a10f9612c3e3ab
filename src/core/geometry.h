#pragma once

#include <algorithm>
#include <cstdint>

// The rectangles and points that every layer passes around, and the markers' size. Every
// coordinate is a device pixel, x growing right and y down; each use says where it is counted
// from (a window's client area, or the screen).
namespace core {

// The side of a marker's square. Its centre lies kMarkerSide / 2 right of its left edge and below
// its top edge.
inline constexpr std::int32_t kMarkerSide = 14;

// [x, x + width) x [y, y + height); empty when either side is zero or less.
struct Rect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A monitor's size as the system reports it: millimetres and pixels along each axis.
struct MonitorSize {
  double width_mm = 0;
  double height_mm = 0;
  std::int32_t width_pixels = 0;
  std::int32_t height_pixels = 0;
};

// The width and height of a surface, such as a frame or a window's client area.
struct Size {
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

[[nodiscard]] constexpr bool IsEmpty(const Rect& rect) {
  return rect.width <= 0 || rect.height <= 0;
}

// Whether the pixel at `point` lies in `rect`; right and bottom edges are computed in 64 bits, so a
// rectangle at the end of the coordinate range does not wrap around.
[[nodiscard]] constexpr bool Contains(const Rect& rect, Point point) {
  return point.x >= rect.x && point.y >= rect.y && point.x < std::int64_t{rect.x} + rect.width &&
         point.y < std::int64_t{rect.y} + rect.height;
}

// The pixels that lie in both rectangles, empty (all zero) when none does. Right and bottom edges
// are computed in 64 bits, so rectangles at the ends of the coordinate range do not wrap around.
[[nodiscard]] constexpr Rect Intersected(const Rect& a, const Rect& b) {
  const std::int64_t left = std::max(a.x, b.x);
  const std::int64_t top = std::max(a.y, b.y);
  const std::int64_t right = std::min(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width);
  const std::int64_t bottom = std::min(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height);
  if (left >= right || top >= bottom) return Rect{};
  return Rect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
              static_cast<std::int32_t>(right - left), static_cast<std::int32_t>(bottom - top)};
}

// The part of `box` inside a frame of `width` x `height` pixels, empty (all zero) when none is; a
// box far outside the frame does not wrap around.
[[nodiscard]] constexpr Rect ClipToFrame(const Rect& box, std::int32_t width, std::int32_t height) {
  return Intersected(box, Rect{0, 0, width, height});
}

}  // namespace core
