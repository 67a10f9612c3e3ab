#include "core/measures.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/markers.h"

namespace core {
namespace {

using test_support::MarkerAt;

Distances DistancesOf(const core::Rect& o, const core::Rect& a, const core::Rect& b) {
  return ComputeDistances(ToComplex(MarkerPoint(o)), ToComplex(MarkerPoint(a)),
                          ToComplex(MarkerPoint(b)));
}

TEST(MarkerPoint, IsTheCentreWithTruncatingHalves) {
  const struct {
    core::Rect marker;
    core::Point point;
  } cases[] = {
      {test_support::kStartMarkers[0], test_support::kStartO},
      {{-10, -20, 14, 14}, {-3, -13}},
      {{0, 0, 15, 13}, {7, 6}},
      {{0, 0, -15, -3}, {-7, -1}},
      {{INT32_MAX, INT32_MIN, 14, -14}, {INT32_MAX, INT32_MIN}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MarkerPoint(c.marker), c.point) << c.marker.x << ", " << c.marker.y;
  }
}

TEST(BasicMeasures, StartPositions) {
  const core::Rect o = MarkerAt(test_support::kStartO), a = MarkerAt(test_support::kStartA),
                   b = MarkerAt(test_support::kStartB);
  const double angle = AngleAOB(o, a, b);
  EXPECT_EQ(angle, 90);
  EXPECT_EQ(Complement(angle), 270);

  const Distances d = DistancesOf(o, a, b);
  EXPECT_EQ(d.OA, 191);
  EXPECT_EQ(d.OB, 152);
  EXPECT_EQ(d.AB, std::sqrt(59585.0));
  EXPECT_EQ(d.AB, 244.10038918445008);
  EXPECT_TRUE(FigureTest(d));
}

TEST(AngleAOB, TurnsClockwiseOnScreenFromOBToOA) {
  const struct {
    const char* name;
    core::Point a, b;  // offsets from O
    double degrees;
  } cases[] = {
      {"A right, B below", {50, 0}, {0, 50}, 270},
      {"A below, B right", {0, 50}, {50, 0}, 90},
      {"A left, B right", {-50, 0}, {50, 0}, 180},
      {"A right, B left", {50, 0}, {-50, 0}, 180},
      {"same ray, different lengths", {10, 10}, {30, 30}, 0},
      {"A on O, B right", {0, 0}, {40, 0}, 0},
      {"A on O, B above", {0, 0}, {0, -40}, 90},
      {"A on O, B left", {0, 0}, {-40, 0}, 180},
      {"A above, B right", {0, -30}, {30, 0}, 270},
  };
  const core::Point o{500, 400};
  for (const auto& c : cases) {
    const double angle = AngleAOB(MarkerAt(o.x, o.y), MarkerAt(o.x + c.a.x, o.y + c.a.y),
                                  MarkerAt(o.x + c.b.x, o.y + c.b.y));
    EXPECT_EQ(angle, c.degrees) << c.name;
  }
}

TEST(AngleAOB, StaysInRangeForAnyMarkerPositions) {
  const core::Rect corners[] = {
      {INT32_MIN, INT32_MIN, 14, 14},
      {INT32_MAX, INT32_MIN, 14, 14},
      {INT32_MIN, INT32_MAX, 14, 14},
      {INT32_MAX, INT32_MAX, 14, 14},
      {0, 0, 14, 14},
  };
  for (const auto& o : corners) {
    for (const auto& a : corners) {
      for (const auto& b : corners) {
        const double angle = AngleAOB(o, a, b);
        EXPECT_GE(angle, 0);
        EXPECT_LT(angle, 360);
      }
    }
  }
  // O in the top-left corner, A at the far right, B at the far bottom.
  EXPECT_EQ(AngleAOB(corners[0], corners[1], corners[2]), 270);
}

TEST(FigureTest, FailsOnlyWhenAllThreePointsCoincide) {
  const core::Rect o = MarkerAt(100, 100);
  EXPECT_FALSE(FigureTest(DistancesOf(o, o, o)));
  EXPECT_TRUE(FigureTest(DistancesOf(o, o, MarkerAt(130, 100))));
  EXPECT_TRUE(FigureTest(DistancesOf(o, MarkerAt(101, 100), o)));
}

}  // namespace
}  // namespace core
