#pragma once

#include <cstdint>

// The rectangles and points that every layer passes around, and the markers' size. Every
// coordinate is a device pixel, x growing right and y down; each use says where it is counted
// from (a window's client area, or the screen).
namespace core {

// The side of a marker's square. Its centre lies kMarkerSide / 2 right of its left edge and below
// its top edge.
inline constexpr std::int32_t kMarkerSide = 14;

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

}  // namespace core
