#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/services.h"

namespace platform {

// The overlap of two rectangles; std::nullopt when they do not overlap.
[[nodiscard]] std::optional<Rect> Intersect(const Rect& a, const Rect& b);

// The work area from the root window's _NET_WORKAREA values (x, y, width, height for each
// desktop, as 32-bit CARDINALs): the first desktop's rectangle intersected with the screen. The
// whole screen when the values are missing, too few, or do not overlap the screen.
[[nodiscard]] Rect WorkAreaFromProperty(std::span<const std::uint32_t> values, const Rect& screen);

}  // namespace platform
