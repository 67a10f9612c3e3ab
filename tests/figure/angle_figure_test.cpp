/*
 * Tests how the angle figure is drawn: the legs from O to A and to B, the arc at O and the
 * optional line AB. Each test builds paint inputs, runs the paint pass on a canvas that records
 * its calls as text, and compares those strings. The last two tests also run the measure step on
 * the same inputs and check that it writes nothing to the panel fields. In the expected strings,
 * pen 0000FF marks the arc and strokes along an axis, and F0CAA6 marks other strokes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "figure/measure_step.h"
#include "figure/paint_pass.h"
#include "overlay_test_support.h"
#include "tests/doubles/recording_canvas.h"

namespace {

using overlay_test::FakePanelFields;
using overlay_test::InputsFor;

// Uses a new canvas for each call, so the result holds the calls of one pass only.
std::vector<std::string> PaintCalls(const figure::PaintInputs& inputs) {
  raster::RecordingCanvas canvas;
  figure::RunPaintPass(inputs, canvas);
  return canvas.calls();
}

// The pen in effect for each line and arc drawn, in drawing order.
std::vector<std::string> StrokePens(const std::vector<std::string>& calls) {
  std::vector<std::string> pens;
  std::string pen;
  for (const std::string& call : calls) {
    if (call.rfind("pen ", 0) == 0) pen = call.substr(4);
    if (call.rfind("line ", 0) == 0 || call.rfind("arc ", 0) == 0) pens.push_back(pen);
  }
  return pens;
}

TEST(AngleFigure, StartPositionsDrawAxisLegsAndTheUpperLeftQuarterArc) {
  figure::PaintInputs inputs = overlay_test::StartInputs();

  // The whole sequence is compared, including the F0CAA6 pen that each leg sets before it switches
  // to 0000FF. The arc's box reaches 10 pixels from O (407, 206) on each side, which gives 397 196
  // 417 216; the points A and B follow it.
  const std::vector<std::string> figure{
      "brushstyle clear", "pen F0CAA6",
      "pen 0000FF",       "move 407 206",
      "line 407 15",  // leg OA, vertical
      "pen F0CAA6",       "pen 0000FF",
      "move 407 206",     "line 255 206",  // leg OB, horizontal
      "pen 0000FF",       "arc 397 196 417 216 407 15 255 206",
  };
  EXPECT_EQ(PaintCalls(inputs), figure);

  // Line AB comes after the arc and leaves the earlier calls unchanged. A (407, 15) and B (255,
  // 206) share neither x nor y, hence its pen F0CAA6.
  inputs.showLineAB = true;
  std::vector<std::string> withLineAB = figure;
  withLineAB.insert(withLineAB.end(), {"pen F0CAA6", "move 407 15", "line 255 206"});
  EXPECT_EQ(PaintCalls(inputs), withLineAB);
}

// One placement of the markers with the pens expected for its strokes. PrintTo makes a failure
// show the case's name instead of the raw bytes of the struct.
struct PenCase {
  const char* name;
  core::Point O, A, B;
  bool lineAB;
  std::vector<std::string> pens;  // leg OA, leg OB, arc[, line AB]
  friend void PrintTo(const PenCase& c, std::ostream* out) { *out << c.name; }
};

class StrokeColours : public testing::TestWithParam<PenCase> {};

// Compares colours only, so a case need not spell out coordinates of strokes.
TEST_P(StrokeColours, AxisColourExactlyForSharedXOrY) {
  const PenCase& c = GetParam();
  figure::PaintInputs inputs = InputsFor(c.O, c.A, c.B);
  inputs.showLineAB = c.lineAB;
  EXPECT_EQ(StrokePens(PaintCalls(inputs)), c.pens);
}

// The cases sit at the edges of the rule. In OneOffVertical, O.x is 407 and A.x is 406, and that
// single pixel already gives F0CAA6. In ZeroLengthLegCountsAsAxis, A equals O, so the leg shares
// both coordinates and gets 0000FF. The last three cases switch on line AB and therefore list a
// fourth pen.
INSTANTIATE_TEST_SUITE_P(Legs, StrokeColours,
                         testing::Values(PenCase{"OneOffVertical",
                                                 {407, 206},
                                                 {406, 15},
                                                 {255, 206},
                                                 false,
                                                 {"F0CAA6", "0000FF", "0000FF"}},
                                         PenCase{"BothDiagonalArcStillAxis",
                                                 {100, 100},
                                                 {130, 140},
                                                 {60, 130},
                                                 false,
                                                 {"F0CAA6", "F0CAA6", "0000FF"}},
                                         PenCase{"ZeroLengthLegCountsAsAxis",
                                                 {100, 100},
                                                 {100, 100},
                                                 {150, 130},
                                                 false,
                                                 {"0000FF", "F0CAA6", "0000FF"}},
                                         PenCase{"HorizontalLineAB",
                                                 {200, 120},
                                                 {150, 50},
                                                 {250, 50},
                                                 true,
                                                 {"F0CAA6", "F0CAA6", "0000FF", "0000FF"}},
                                         PenCase{"VerticalLineAB",
                                                 {200, 120},
                                                 {150, 50},
                                                 {150, 250},
                                                 true,
                                                 {"F0CAA6", "F0CAA6", "0000FF", "0000FF"}},
                                         PenCase{"DiagonalLineAB",
                                                 {407, 206},
                                                 {407, 15},
                                                 {255, 206},
                                                 true,
                                                 {"0000FF", "0000FF", "0000FF", "F0CAA6"}}),
                         [](const testing::TestParamInfo<PenCase>& info) {
                           // GoogleTest builds the test's name from this string, so names must be
                           // unique within the suite and free of spaces and punctuation.
                           return std::string(info.param.name);
                         });

// Seen from O, A lies at (30, 40) and B at (60, 80), the same direction at twice the distance. The
// arc is still drawn, and it receives A and B as they are, not moved onto the circle.
TEST(AngleFigure, AAndBOnOneRayGiveAnArcWhoseStartAndEndCoincide) {
  const std::vector<std::string> calls = PaintCalls(InputsFor({100, 100}, {130, 140}, {160, 180}));
  // Stops the test here if nothing was recorded, because back() on an empty vector is undefined.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "arc 90 90 110 110 130 140 160 180");
}

TEST(AngleFigure, CoincidingMarkersDrawAndWriteNothingEvenWhileMoving) {
  figure::PaintInputs inputs = InputsFor({300, 300}, {300, 300}, {300, 300});
  overlay_test::SwitchAllCentresOn(inputs);
  inputs.showLineAB = inputs.unfolded = true;
  raster::RecordingCanvas canvas;
  FakePanelFields fields;
  // The fields start with texts so that clearing them would show up as well as overwriting them.
  fields.texts = {{"Angle", "90"}, {"P0.x", "407"}, {"CentroidX", "重心座標x1"}};
  const auto textsBefore = fields.texts;

  figure::RunPaintPass(inputs, canvas);
  figure::RunMeasureStep(overlay_test::MeasureInputsFor(inputs, true), fields);

  // With all three markers on one spot, the brush style is the only call left: no pen, leg, arc or
  // line AB.
  EXPECT_EQ(canvas.calls(), std::vector<std::string>{"brushstyle clear"});
  EXPECT_TRUE(fields.writes.empty());
  EXPECT_EQ(fields.texts, textsBefore);
  EXPECT_TRUE(fields.hints.empty());
}

TEST(AngleFigure, FoldedPanelComputesWritesAndDrawsNoCentre) {
  // A proper right triangle with all centres switched on, so the missing centres cannot be put
  // down to its geometry.
  figure::PaintInputs inputs = InputsFor({100, 100}, {100, 130}, {140, 100});
  overlay_test::SwitchAllCentresOn(inputs);
  raster::RecordingCanvas canvas;
  FakePanelFields fields;

  figure::RunPaintPass(inputs, canvas);
  figure::RunMeasureStep(overlay_test::MeasureInputsFor(inputs, false), fields);

  ASSERT_FALSE(canvas.calls().empty());
  // Centre figures are drawn after the arc, so an arc as the last call shows that none followed.
  EXPECT_EQ(canvas.calls().back().rfind("arc ", 0), 0u);
  EXPECT_TRUE(fields.writes.empty());
}

}  // namespace
