/*
 * Clamps 64-bit positions into 32 bits, lowering the upper limit by the part of the control that
 * must still fit beyond its Left or Top.
 */
#include "interaction/position_limits.h"

#include <algorithm>
#include <limits>

namespace interaction {
namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

std::int32_t SaturateBelow(std::int64_t value, std::int64_t reach) {
  // The min keeps a negative reach from raising the limit above kMax. A marker 15 wide has reach
  // 7, so its Left stops at 2147483640.
  const std::int64_t upper = std::min(kMax, kMax - reach);
  return static_cast<std::int32_t>(std::clamp(value, kMin, upper));
}

}  // namespace

std::int32_t SaturateMarkerCoordinate(std::int64_t value, std::int32_t extent) {
  return SaturateBelow(value, extent / 2);
}

std::int32_t SaturatePanelCoordinate(std::int64_t value, std::int32_t extent) {
  return SaturateBelow(value, extent);
}

}  // namespace interaction
