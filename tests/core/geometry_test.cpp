#include "core/geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace core {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct ClipCase {
  Rect from;
  Rect to;
};

// A box is cut to the frame, also at the ends of the coordinate range, where its right or bottom
// edge would wrap around in 32 bits.
TEST(GeometryTest, ABoxIsClippedToTheFrameWithoutWrappingAround) {
  const std::vector<ClipCase> cases{
      {{10, 20, 14, 14}, {10, 20, 14, 14}},
      {{-5, -6, 14, 14}, {0, 0, 9, 8}},
      {{195, 145, 14, 14}, {195, 145, 5, 5}},
      {{200, 10, 14, 14}, {}},
      {{-14, 10, 14, 14}, {}},
      {{kMax - 5, 0, 14, 14}, {}},
      {{kMin, kMin, kMax, kMax}, {}},
      {{-10, -10, kMax, kMax}, {0, 0, 200, 150}},
  };
  for (const ClipCase& c : cases) {
    EXPECT_EQ(ClipToFrame(c.from, 200, 150), c.to) << c.from.x << "," << c.from.y;
  }
}

TEST(GeometryTest, AnIntersectionHoldsThePixelsOfBothAndIsAllZeroWhenEmpty) {
  EXPECT_EQ(Intersected({0, 0, 10, 10}, {5, 3, 10, 4}), (Rect{5, 3, 5, 4}));
  EXPECT_EQ(Intersected({5, 3, 10, 4}, {0, 0, 10, 10}), (Rect{5, 3, 5, 4}));
  EXPECT_EQ(Intersected({0, 0, 10, 10}, {10, 0, 5, 5}), Rect{}) << "touching edges share no pixel";
  EXPECT_EQ(Intersected({0, 0, 10, 10}, {2, 2, 0, 5}), Rect{}) << "an empty rectangle";
  EXPECT_EQ(Intersected({0, 0, 10, 10}, {2, 2, -3, 5}), Rect{});
  EXPECT_EQ(Intersected({kMax - 1, kMax - 1, kMax, kMax}, {kMax - 3, kMax - 2, 3, 3}),
            (Rect{kMax - 1, kMax - 1, 1, 2}))
      << "right and bottom edges past the range do not wrap around";
  EXPECT_TRUE(IsEmpty(Rect{}));
  EXPECT_TRUE(IsEmpty(Rect{3, 4, 5, 0}));
  EXPECT_TRUE(IsEmpty(Rect{3, 4, -1, 2}));
  EXPECT_FALSE(IsEmpty(Rect{3, 4, 1, 1}));
}

TEST(GeometryTest, ARectangleContainsThePixelsFromItsOriginUpToItsRightAndBottomEdges) {
  const Rect rect{-2, 3, 4, 2};
  EXPECT_TRUE(Contains(rect, {-2, 3}));
  EXPECT_TRUE(Contains(rect, {1, 4}));
  EXPECT_FALSE(Contains(rect, {2, 4}));
  EXPECT_FALSE(Contains(rect, {1, 5}));
  EXPECT_FALSE(Contains(rect, {-3, 3}));
  EXPECT_FALSE(Contains(rect, {0, 2}));
  EXPECT_FALSE(Contains(Rect{5, 5, 0, 3}, {5, 5})) << "an empty rectangle holds no pixel";
  EXPECT_TRUE(Contains(Rect{kMax - 1, 0, kMax, 1}, {kMax, 0})) << "no wrap-around";
}

}  // namespace
}  // namespace core
