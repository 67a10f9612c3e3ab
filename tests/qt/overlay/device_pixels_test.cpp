#include "qt/overlay/device_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qt {
namespace {

struct LengthCase {
  double ratio;
  std::int32_t logical;
  std::int32_t device;
};

TEST(DevicePixelsTest, LengthsRoundToTheNearestPixelAndHalvesAwayFromZero) {
  const std::vector<LengthCase> cases{
      {1.0, 7, 7}, {1.25, 5, 6}, {1.25, 2, 3},      {1.25, 6, 8}, {1.25, 1536, 1920},
      {1.5, 1, 2}, {1.5, 3, 5},  {1.5, 1280, 1920}, {2.0, 7, 14}, {2.0, 0, 0},
  };
  for (const LengthCase& c : cases) {
    EXPECT_EQ(DevicePixels(c.ratio).Length(c.logical), c.device)
        << "ratio " << c.ratio << ", length " << c.logical;
  }
}

struct PointCase {
  double ratio;
  double x;
  double y;
  core::Point device;
};

// A pointer position counts in the device pixel it lies in, also left of and above the window.
TEST(DevicePixelsTest, ALogicalPositionLiesInTheDevicePixelBelowIt) {
  const std::vector<PointCase> cases{
      {1.0, 3.75, -0.25, {3, -1}},  {1.25, 0.75, 1.5, {0, 1}},    {1.25, -0.5, 4.0, {-1, 5}},
      {1.25, 199.5, 0.0, {249, 0}}, {1.5, 2.0, 3.0, {3, 4}},      {1.5, -1.0, 0.5, {-2, 0}},
      {2.0, 10.5, 10.25, {21, 20}}, {2.0, -0.25, -0.5, {-1, -1}},
  };
  for (const PointCase& c : cases) {
    EXPECT_EQ(DevicePixels(c.ratio).PixelAt(c.x, c.y), c.device)
        << "ratio " << c.ratio << " at " << c.x << "," << c.y;
  }
}

struct RectCase {
  double ratio;
  core::Rect from;
  core::Rect to;
};

void ExpectRects(const std::vector<RectCase>& cases,
                 core::Rect (DevicePixels::*convert)(const core::Rect&) const) {
  for (const RectCase& c : cases) {
    EXPECT_EQ((DevicePixels(c.ratio).*convert)(c.from), c.to)
        << "ratio " << c.ratio << ", rect " << c.from.x << "," << c.from.y << " " << c.from.width
        << "x" << c.from.height;
  }
}

// The pixels a repaint of a logical rectangle copies from the frame: the origin's pixel, and the
// size rounded.
TEST(DevicePixelsTest, APaintedRectStartsAtItsOriginsPixelWithItsSizeRounded) {
  ExpectRects({{1.0, {3, 4, 10, 20}, {3, 4, 10, 20}},
               {1.25, {1, 1, 2, 3}, {1, 1, 3, 4}},
               {1.25, {0, 0, 1536, 864}, {0, 0, 1920, 1080}},
               {1.5, {3, 5, 3, 1}, {4, 7, 5, 2}},
               {2.0, {3, 5, 3, 1}, {6, 10, 6, 2}}},
              &DevicePixels::PaintedRect);
}

// The child widgets' rectangles in the window shape round every coordinate; the work area of a
// screen's logical geometry cuts them.
TEST(DevicePixelsTest, RectsScaleRoundedOrTruncated) {
  ExpectRects({{1.0, {150, 110, 40, 30}, {150, 110, 40, 30}},
               {1.25, {1, 3, 2, 6}, {1, 4, 3, 8}},
               {1.5, {1, 3, 3, 5}, {2, 5, 5, 8}},
               {2.0, {150, 110, 40, 30}, {300, 220, 80, 60}}},
              &DevicePixels::RoundedRect);
  ExpectRects({{1.0, {0, 27, 1920, 1053}, {0, 27, 1920, 1053}},
               {1.25, {1, 3, 2, 1535}, {1, 3, 2, 1918}},
               {1.5, {0, 27, 1280, 773}, {0, 40, 1920, 1159}},
               {2.0, {0, 0, 960, 540}, {0, 0, 1920, 1080}}},
              &DevicePixels::TruncatedRect);
}

// What is put on screen, and the window's geometry from a work area: every device pixel of the
// rectangle lies in the logical one.
TEST(DevicePixelsTest, ALogicalCoverHoldsEveryDevicePixel) {
  ExpectRects({{1.0, {3, 4, 10, 20}, {3, 4, 10, 20}},
               {1.25, {0, 0, 1920, 1080}, {0, 0, 1536, 864}},
               {1.25, {10, 20, 300, 120}, {8, 16, 240, 96}},
               {1.25, {6, 1, 3, 16}, {4, 0, 4, 14}},
               {1.5, {1, 1, 3, 3}, {0, 0, 3, 3}},
               {1.5, {3, 0, 3, 16}, {2, 0, 2, 11}},
               {1.5, {-3, -1, 3, 3}, {-2, -1, 2, 3}},
               {2.0, {3, 5, 1, 1}, {1, 2, 1, 1}}},
              &DevicePixels::LogicalCover);
}

struct LogicalPointCase {
  double ratio;
  core::Point device;
  core::Point logical;
};

TEST(DevicePixelsTest, ADevicePixelBelongsToTheLogicalPixelTowardsZero) {
  const std::vector<LogicalPointCase> cases{
      {1.0, {7, 9}, {7, 9}},     {1.25, {5, 4}, {4, 3}}, {1.25, {249, 0}, {199, 0}},
      {1.5, {-1, 2}, {0, 1}},    {1.5, {3, 4}, {2, 2}},  {2.0, {301, 219}, {150, 109}},
      {2.0, {-3, -2}, {-1, -1}},
  };
  for (const LogicalPointCase& c : cases) {
    EXPECT_EQ(DevicePixels(c.ratio).LogicalPoint(c.device), c.logical)
        << "ratio " << c.ratio << " at " << c.device.x << "," << c.device.y;
  }
}

}  // namespace
}  // namespace qt
