#pragma once

#include <cstdint>

// The rectangles and points that every layer passes around, and the markers' size. Every
// coordinate is a device pixel, x growing right and y down; each type says where it is counted
// from.
namespace core {

// The side of a marker's square. Its centre lies kMarkerSide / 2 right of Left and below Top.
inline constexpr std::int32_t kMarkerSide = 14;

// A control's rectangle in window client pixels, as the form's design states it.
struct ClientRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  friend bool operator==(const ClientRect&, const ClientRect&) = default;
};
// A marker's square.
using MarkerRect = ClientRect;
// A panel control as drawn.
using ControlBounds = ClientRect;

// An integer point in window client pixels.
struct Point {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle as the window system takes it: in window pixels for a window's shape, in screen
// pixels for a monitor.
struct Rect {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A point in screen pixels, such as the pointer's position.
struct ScreenPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

}  // namespace core
