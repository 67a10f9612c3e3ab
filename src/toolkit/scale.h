#pragma once

#include <cmath>

namespace toolkit {

// A length of a 96-dpi design, in device pixels when drawn at scale, to the nearest pixel.
[[nodiscard]] inline int ScaledLength(int design_pixels, double scale) {
  return static_cast<int>(std::lround(design_pixels * scale));
}

}  // namespace toolkit
