#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/colour.h"
#include "core/geometry.h"
#include "raster/image.h"

namespace raster {

// Checks the banding rules the window system relies on (sorted top to bottom then left to right,
// one height per band, no overlap, no touching within a band) and returns the covered pixels,
// row by row.
inline std::vector<bool> CoveredPixels(const std::vector<core::Rect>& rects, int width,
                                       int height) {
  std::vector<bool> covered(static_cast<std::size_t>(width * height), false);
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const core::Rect& r = rects[i];
    EXPECT_GT(r.width, 0);
    EXPECT_GT(r.height, 0);
    if (i > 0) {
      const core::Rect& p = rects[i - 1];
      if (p.y == r.y) {
        EXPECT_EQ(p.height, r.height) << "one band, one height";
        EXPECT_LT(p.x + p.width, r.x) << "sorted, not touching";
      } else {
        EXPECT_GE(r.y, p.y + p.height) << "bands do not overlap";
      }
    }
    for (int y = r.y; y < r.y + r.height; ++y) {
      for (int x = r.x; x < r.x + r.width; ++x) {
        EXPECT_FALSE(covered[static_cast<std::size_t>(y * width + x)]) << "overlap";
        covered[static_cast<std::size_t>(y * width + x)] = true;
      }
    }
  }
  return covered;
}

inline std::vector<bool> NonKeyPixels(const raster::Image& frame) {
  std::vector<bool> pixels;
  for (int y = 0; y < frame.Height(); ++y) {
    const std::uint32_t* row = frame.Row(y);
    for (int x = 0; x < frame.Width(); ++x) pixels.push_back(row[x] != core::kKeyPixel);
  }
  return pixels;
}

}  // namespace raster
