#include "qt/overlay/child_areas.h"

#include <gtest/gtest.h>

#include <vector>

namespace qt {
namespace {

struct CoverCase {
  double ratio;
  core::Point device;
  bool covered;
};

// A panel at logical (150, 110), 40 x 30: its edges at fractional ratios, and the rectangle it
// adds to the window shape.
TEST(ChildAreasTest, APanelTakesTheDevicePixelsOfItsLogicalPixels) {
  const std::vector<core::Rect> panel{{150, 110, 40, 30}, {0, 0, 0, 10}};
  const std::vector<CoverCase> cases{
      {1.0, {150, 110}, true},  {1.0, {189, 139}, true},   {1.0, {190, 139}, false},
      {1.0, {149, 120}, false}, {1.25, {187, 138}, false}, {1.25, {188, 138}, true},
      {1.25, {237, 174}, true}, {1.25, {238, 174}, false}, {1.5, {224, 164}, false},
      {1.5, {225, 165}, true},  {1.5, {284, 209}, true},   {1.5, {285, 209}, false},
      {2.0, {0, 5}, false},
  };
  for (const CoverCase& c : cases) {
    EXPECT_EQ(ChildAreas(panel, c.ratio).Covers(c.device), c.covered)
        << "ratio " << c.ratio << " at " << c.device.x << "," << c.device.y;
  }
  EXPECT_EQ(ChildAreas(panel, 1.5).DeviceRects(),
            (std::vector<core::Rect>{{225, 165, 60, 45}, {0, 0, 0, 15}}));
}

}  // namespace
}  // namespace qt
