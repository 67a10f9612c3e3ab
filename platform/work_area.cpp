#include "platform/work_area.h"

#include <algorithm>

namespace platform {

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  // 64-bit edges, so that rectangles reaching the ends of the 32-bit range cannot overflow.
  const std::int64_t left = std::max<std::int64_t>(a.x, b.x);
  const std::int64_t top = std::max<std::int64_t>(a.y, b.y);
  const std::int64_t right =
      std::min<std::int64_t>(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width);
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height);
  if (right <= left || bottom <= top) return std::nullopt;
  return Rect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
              static_cast<std::int32_t>(right - left), static_cast<std::int32_t>(bottom - top)};
}

Rect WorkAreaFromProperty(std::span<const std::uint32_t> values, const Rect& screen) {
  if (values.size() < 4) return screen;
  // A CARDINAL beyond the 32-bit signed range is no sensible coordinate; clamp it to the range's
  // end, where the intersection with the screen discards it.
  auto coordinate = [](std::uint32_t v) {
    return static_cast<std::int32_t>(std::min<std::uint32_t>(v, INT32_MAX));
  };
  const Rect first_desktop{coordinate(values[0]), coordinate(values[1]), coordinate(values[2]),
                           coordinate(values[3])};
  return Intersect(first_desktop, screen).value_or(screen);
}

}  // namespace platform
