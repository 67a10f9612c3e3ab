/*
 * Turns wide or fractional canvas coordinates into 32-bit pixels, throwing where a value does not
 * fit instead of wrapping or clamping it.
 */
#include "figure/pixel_coordinates.h"

#include <limits>

#include "core/failure.h"
#include "core/numeric.h"

namespace figure {

std::int32_t WholeToPixel(std::int64_t value) {
  // Both limits themselves pass: 2147483647 is returned, 2147483648 throws.
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    throw core::Failure::PixelOverflow();
  }
  return static_cast<std::int32_t>(value);
}

std::int32_t OffsetToPixel(double centre, double offset) {
  return core::RealToPixel(core::Add(centre, offset));
}

}  // namespace figure
