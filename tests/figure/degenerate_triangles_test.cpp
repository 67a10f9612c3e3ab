#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "figure/measure_step.h"
#include "figure/paint_pass.h"
#include "overlay_test_support.h"
#include "tests/doubles/recording_canvas.h"

// Triangles and marker positions whose centres cannot all be formed or placed in 32-bit pixels.
// The paint pass and the measure step must run to their ends: what can be drawn and written is,
// the rest is left out whole.
namespace {

using overlay_test::CallsAfterArc;
using overlay_test::Circle;
using overlay_test::Concat;
using overlay_test::Cross;
using overlay_test::FakePanelFields;
using overlay_test::InputsFor;
using overlay_test::kAxisPen;
using overlay_test::PassResult;
using Calls = std::vector<std::string>;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

PassResult PaintAllCentres(figure::PaintInputs inputs, bool moving, FakePanelFields fields = {}) {
  overlay_test::SwitchAllCentresOn(inputs);
  inputs.unfolded = true;
  raster::RecordingCanvas canvas;
  EXPECT_NO_THROW(figure::RunPaintPass(inputs, canvas));
  EXPECT_NO_THROW(figure::RunMeasureStep(overlay_test::MeasureInputsFor(inputs, moving), fields));
  return {canvas.calls(), std::move(fields)};
}

std::string Text(std::int64_t value) {
  return std::to_string(value);
}

void ExpectMeasureReadoutsWritten(const FakePanelFields& fields, const std::string& hintP0) {
  ASSERT_FALSE(fields.writes.empty());
  EXPECT_EQ(fields.writes.back().rfind("WholeDistanceAB=", 0), 0u);
  EXPECT_NE(fields.Text(core::Readout::Angle), "");
  EXPECT_EQ(fields.hints.at("P0"), hintP0);
}

TEST(DegenerateTriangles, FlatTriangleShowsBarePrefixesForTheExcentreThatCannotBeFormed) {
  const PassResult result = PaintAllCentres(InputsFor({0, 0}, {501, 1}, {1001, 2}), true);

  EXPECT_EQ(result.fields.Text(core::Readout::ExcentreBX), "傍心座標Bx");
  EXPECT_EQ(result.fields.Text(core::Readout::ExcentreBY), "傍心座標By");
  // The circumcentre, near (-250008, 125379578), is ill-conditioned: only its leading digits hold.
  EXPECT_EQ(result.fields.Text(core::Readout::CircumcentreX).rfind("外心座標x-2500", 0), 0u);
  EXPECT_EQ(result.fields.Text(core::Readout::CircumcentreY).rfind("外心座標y1253", 0), 0u);
  EXPECT_NE(result.fields.Text(core::Readout::ExcentreAX), "傍心座標Ax");
  EXPECT_NE(result.fields.Text(core::Readout::ExcentreCX), "傍心座標Cx");
  ExpectMeasureReadoutsWritten(result.fields, "(0,0)");
}

TEST(DegenerateTriangles, CentresBeyondThe32BitRangeAreWrittenButNotDrawn) {
  const PassResult result = PaintAllCentres(InputsFor({0, 0}, {1501, 1}, {3001, 2}), true);

  // The circumcentre lies near y = 3.4e9 with R about 3.4e9 and the orthocentre near y = -6.7e9,
  // so neither they nor the circumcircle are drawn; the excentre opposite A cannot be formed.
  const Calls centroid = Concat({kAxisPen, Cross(1501, 1)});
  const Calls incentre = Concat({kAxisPen, Circle(1501, 1, 1501, 1), Cross(1501, 1)});
  const Calls circumcentre = kAxisPen;
  const Calls orthocentre = kAxisPen;
  const Calls excentres =
      Concat({kAxisPen, Circle(3001, 2, 3001, 2), Cross(3001, 2), Circle(0, 0, 0, 0), Cross(0, 0)});
  EXPECT_EQ(CallsAfterArc(result.calls),
            Concat({centroid, incentre, circumcentre, orthocentre, excentres}));
  EXPECT_EQ(result.fields.Text(core::Readout::CircumcentreY).rfind("外心座標y33", 0), 0u);
  EXPECT_EQ(result.fields.Text(core::Readout::OrthocentreY).rfind("垂心座標y-67", 0), 0u);
  ExpectMeasureReadoutsWritten(result.fields, "(0,0)");
}

// Collinear points whose distances are inexact pass the triangle test with a tiny area; the
// divisions for the circumcentre and the excentre opposite A are then refused. Their fields and
// the orthocentre's show bare prefixes instead of the values of an earlier triangle.
TEST(DegenerateTriangles, CentresThatCannotBeFormedShowBarePrefixes) {
  FakePanelFields stale;
  stale.texts = {{"CircumcentreX", "外心座標x120"},
                 {"OrthocentreX", "垂心座標x100"},
                 {"ExcentreBX", "傍心座標Bx130"}};
  const PassResult result =
      PaintAllCentres(InputsFor({100, 100}, {101, 101}, {103, 103}), false, stale);

  const Calls expectedWrites{
      "CentroidX=重心座標x101.333333333333",
      "CentroidY=重心座標y101.333333333333",
      "IncentreX=内心座標x101",
      "IncentreY=内心座標y101",
      "CircumcentreX=外心座標x",
      "CircumcentreY=外心座標y",
      "OrthocentreX=垂心座標x",
      "OrthocentreY=垂心座標y",
      "ExcentreAX=傍心座標Ax103",
      "ExcentreAY=傍心座標Ay103",
      "ExcentreBX=傍心座標Bx",
      "ExcentreBY=傍心座標By",
      "ExcentreCX=傍心座標Cx100",
      "ExcentreCY=傍心座標Cy100",
  };
  EXPECT_EQ(result.fields.writes, expectedWrites);
  const Calls centroid = Concat({kAxisPen, Cross(101, 101)});
  const Calls incentre = Concat({kAxisPen, Circle(101, 101, 101, 101), Cross(101, 101)});
  const Calls circumcentre = kAxisPen;
  const Calls orthocentre = kAxisPen;
  const Calls excentres = Concat({kAxisPen, Circle(103, 103, 103, 103), Cross(103, 103),
                                  Circle(100, 100, 100, 100), Cross(100, 100)});
  EXPECT_EQ(CallsAfterArc(result.calls),
            Concat({centroid, incentre, circumcentre, orthocentre, excentres}));
}

// The right triangle with sides 50, 40, 30 pushed against the right edge of the 32-bit range:
// exactly the figures with a pixel beyond it are left out, each as a whole.
TEST(DegenerateTriangles, EachFigureWithAPixelBeyondTheRangeIsLeftOutWhole) {
  constexpr std::int64_t x = kMax - 44;  // O.x; the circumcircle's right edge would be x + 45
  const auto X = [](std::int64_t offset) { return static_cast<std::int32_t>(x + offset); };
  const PassResult result =
      PaintAllCentres(InputsFor({X(0), 100}, {X(0), 130}, {X(40), 100}), false);

  const Calls centroid = Concat({kAxisPen, Cross(x + 13, 110)});
  const Calls incentre = Concat({kAxisPen, Circle(x, 100, x + 20, 120), Cross(x + 10, 110)});
  const Calls circumcentre = Concat({kAxisPen, Cross(x + 20, 115)});  // its circle left out
  const Calls orthocentre = Concat({kAxisPen, Cross(x, 100)});
  // Nothing of excentre 1, only the cross of excentre 2, all of excentre 3.
  const Calls excentres =
      Concat({kAxisPen, Cross(x + 30, 70), Circle(x - 40, 100, x, 140), Cross(x - 20, 120)});
  EXPECT_EQ(CallsAfterArc(result.calls),
            Concat({centroid, incentre, circumcentre, orthocentre, excentres}));
  EXPECT_EQ(result.fields.Text(core::Readout::CircumcentreX), "外心座標x" + Text(x + 20));
  EXPECT_EQ(result.fields.Text(core::Readout::ExcentreAX), "傍心座標Ax" + Text(x + 60));
}

TEST(DegenerateTriangles, MarkersAtTheEndsOfThe32BitRangeStillRefreshTheReadouts) {
  figure::PaintInputs inputs = InputsFor({0, 0}, {0, 0}, {0, 0});
  inputs.markerO = {kMax, kMax, 14, 14};  // its centre saturates to (kMax, kMax)
  inputs.markerA = {kMin, kMin, 14, 14};
  const PassResult result = PaintAllCentres(inputs, true);

  const auto drew = [&result](const std::string& call) {
    return std::find(result.calls.begin(), result.calls.end(), call) != result.calls.end();
  };
  EXPECT_TRUE(drew("move " + Text(kMax) + " " + Text(kMax)));
  EXPECT_TRUE(drew("line " + Text(kMin + 7) + " " + Text(kMin + 7)));
  EXPECT_TRUE(std::none_of(result.calls.begin(), result.calls.end(), [](const std::string& call) {
    return call.rfind("arc ", 0) == 0;
  })) << "the arc's box around O does not fit the 32-bit range";
  EXPECT_EQ(result.fields.CoordinateText({core::MarkerId::O, core::Axis::X}), Text(kMax));
  EXPECT_EQ(result.fields.CoordinateText({core::MarkerId::A, core::Axis::Y}), Text(kMin + 7));
  ExpectMeasureReadoutsWritten(result.fields, "(" + Text(kMax) + "," + Text(kMax) + ")");
}

}  // namespace
