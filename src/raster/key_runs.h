#pragma once

#include <cstdint>

#include "core/colour.h"

// Walking a row of frame pixels by its runs of key and of drawn pixels. Both look at four pixels
// per step while they can.
namespace raster::key_runs {

[[nodiscard]] inline bool IsKey(std::uint32_t pixel) {
  return pixel == core::kKeyPixel;
}

// The first pixel at or after x, before end, that is not a key pixel; end when there is none.
[[nodiscard]] inline int SkipKey(const std::uint32_t* row, int x, int end) {
  static_assert(core::kKeyPixel == 0, "four key pixels or together to a key pixel");
  while (x + 4 <= end && (row[x] | row[x + 1] | row[x + 2] | row[x + 3]) == core::kKeyPixel) x += 4;
  while (x < end && IsKey(row[x])) ++x;
  return x;
}

// The first key pixel at or after x, before end; end when there is none.
[[nodiscard]] inline int SkipNonKey(const std::uint32_t* row, int x, int end) {
  while (x + 4 <= end && !IsKey(row[x]) && !IsKey(row[x + 1]) && !IsKey(row[x + 2]) &&
         !IsKey(row[x + 3])) {
    x += 4;
  }
  while (x < end && !IsKey(row[x])) ++x;
  return x;
}

}  // namespace raster::key_runs
