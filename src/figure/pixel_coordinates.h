#pragma once

#include <cstdint>

namespace figure {

// Canvas coordinates are 32-bit. Both conversions fail with core::Failure (pixel overflow, or the
// checked arithmetic's failure) when the pixel does not fit, so a caller can leave out the whole
// figure that needed it.

// A whole-pixel coordinate computed in 64 bits.
[[nodiscard]] std::int32_t WholeToPixel(std::int64_t value);

// core::RealToPixel of centre + offset, the sum formed by checked real arithmetic.
[[nodiscard]] std::int32_t OffsetToPixel(double centre, double offset);

}  // namespace figure
