#pragma once

#include <cstdint>

namespace interaction {

// A marker's Left (or Top) from a 64-bit result, saturated so that its centre
// Left + extent div 2 still fits in 32 bits. extent is the marker's Width (or Height).
[[nodiscard]] std::int32_t SaturateMarkerCoordinate(std::int64_t value, std::int32_t extent);

// The panel's Left (or Top) from a 64-bit result, saturated so that its far edge
// Left + extent still fits in 32 bits. extent is the panel's Width (or Height).
[[nodiscard]] std::int32_t SaturatePanelCoordinate(std::int64_t value, std::int32_t extent);

}  // namespace interaction
