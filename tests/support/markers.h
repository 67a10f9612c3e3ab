#pragma once

#include <cstdint>

#include "core/geometry.h"
#include "core/marker_id.h"

// The markers' boxes as the tests build them, and where the form places them at start.
namespace test_support {

// The marker box whose centre point is (x, y).
[[nodiscard]] constexpr core::Rect MarkerAt(std::int32_t x, std::int32_t y) {
  return {x - core::kMarkerSide / 2, y - core::kMarkerSide / 2, core::kMarkerSide,
          core::kMarkerSide};
}
[[nodiscard]] constexpr core::Rect MarkerAt(core::Point centre) {
  return MarkerAt(centre.x, centre.y);
}

// The start positions: each marker box's top-left corner on the form, and its centre point, the
// point every measure and hint is taken from.
inline constexpr core::Point kStartCornerO{400, 199};
inline constexpr core::Point kStartCornerA{400, 8};
inline constexpr core::Point kStartCornerB{248, 199};
inline constexpr core::Point kStartO{407, 206};
inline constexpr core::Point kStartA{407, 15};
inline constexpr core::Point kStartB{255, 206};

// The start boxes in MarkerId order (O, A, B).
inline constexpr core::Rect kStartMarkers[core::kMarkerCount] = {
    MarkerAt(kStartO), MarkerAt(kStartA), MarkerAt(kStartB)};

[[nodiscard]] constexpr core::Point StartCorner(core::MarkerId marker) {
  const core::Rect& box = kStartMarkers[static_cast<int>(marker)];
  return {box.x, box.y};
}

static_assert(StartCorner(core::MarkerId::O) == kStartCornerO);
static_assert(StartCorner(core::MarkerId::A) == kStartCornerA);
static_assert(StartCorner(core::MarkerId::B) == kStartCornerB);

}  // namespace test_support
