#include "loupe/loupe_layout.h"

#include <gtest/gtest.h>

#include "core/measures.h"

namespace {

bool Overlap(const core::Rect& a, const core::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const core::Rect& inner, const core::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// Lower right by default; flipped to the left at the right edge and above at the bottom edge;
// never over the magnified square, which holds the marker's square.
TEST(LoupeLayoutTest, StandsBesideTheMarkerAndFlipsAtEachEdge) {
  const core::Rect bounds{0, 0, 1920, 1080};
  struct Case {
    const char* name;
    core::Point marker_corner;
    std::int32_t block;
    core::Point place;
  };
  // A marker at (x, y) has its centre at (x + 7, y + 7) and the source square from (x - 3, y - 3)
  // to (x + 17, y + 17); the loupe is 4 pixels off that square.
  const Case cases[] = {
      {"middle: lower right", {500, 400}, 8, {500 + 18 + 4, 400 + 18 + 4}},
      {"top-left corner", {0, 0}, 8, {22, 22}},
      {"right edge: to the left", {1900, 400}, 8, {1900 - 3 - 4 - 168, 422}},
      {"bottom edge: above", {500, 1070}, 8, {522, 1070 - 3 - 4 - 168}},
      {"lower-right corner: up and left", {1906, 1066}, 8, {1906 - 175, 1066 - 175}},
      {"just fits on the right", {1920 - 190, 400}, 8, {1920 - 168, 422}},
      {"just too wide on the right", {1920 - 189, 400}, 8, {1920 - 189 - 175, 422}},
      {"scale 2: blocks of 16", {500, 400}, 16, {522, 422}},
      {"scale 2 at the right edge", {1900, 1000}, 16, {1900 - 7 - 336, 1000 - 7 - 336}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Rect marker{c.marker_corner.x, c.marker_corner.y, core::kMarkerSide,
                            core::kMarkerSide};
    const loupe::LoupeLayout layout = loupe::PlaceLoupe(marker, bounds, c.block);
    const std::int32_t side = loupe::kLoupeSourceSide * c.block;
    EXPECT_EQ(layout.place, (core::Rect{c.place.x, c.place.y, side, side}));
    const core::Point centre = core::MarkerPoint(marker);
    EXPECT_EQ(layout.source, (core::Rect{centre.x - 10, centre.y - 10, 21, 21}));
    EXPECT_TRUE(Inside(layout.place, bounds));
    EXPECT_FALSE(Overlap(layout.place, layout.source));
    EXPECT_FALSE(Overlap(layout.place, marker));
  }
}

TEST(LoupeLayoutTest, BoundsTooSmallForEitherSideKeepTheLoupeInside) {
  const core::Rect bounds{0, 0, 300, 300};
  const loupe::LoupeLayout layout = loupe::PlaceLoupe({140, 140, 14, 14}, bounds, 8);
  EXPECT_TRUE(Inside(layout.place, bounds));
}

}  // namespace
