/*
 * Tests the triangle centres: the figures the paint pass draws for them and the readouts the
 * measure step writes. Paint runs both steps on the same markers and returns the recorded calls
 * together with the panel fields. The tests then compare the calls that follow the arc with lists
 * put together from pens, circles and crosses. Switches decide what is drawn but not what is
 * written, so one list of readouts serves every test of the right triangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "figure/measure_step.h"
#include "figure/paint_pass.h"
#include "overlay_test_support.h"
#include "tests/doubles/recording_canvas.h"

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

// The paint pass's drawing and the measure step's writes for the same markers, outside a move.
PassResult Paint(const figure::PaintInputs& inputs, FakePanelFields fields = {}) {
  raster::RecordingCanvas canvas;
  figure::RunPaintPass(inputs, canvas);
  figure::RunMeasureStep(overlay_test::MeasureInputsFor(inputs, false), fields);
  // The fields parameter is this function's own copy, so moving it out leaves the caller's preset
  // texts as they were.
  return {canvas.calls(), std::move(fields)};
}

// A folded panel gets neither centre figures nor readouts, so every test here starts from this
// helper.
figure::PaintInputs Unfolded(core::Point O, core::Point A, core::Point B) {
  figure::PaintInputs inputs = InputsFor(O, A, B);
  inputs.unfolded = true;
  return inputs;
}

// The right triangle O (100, 100), A (100, 130), B (140, 100) with sides 50, 40 and 30.
const core::Point kRightO{100, 100};
// A shares its x with O and B shares its y, which puts the right angle at O: OA is 30, OB is 40
// and AB is 50.
const core::Point kRightA{100, 130};
const core::Point kRightB{140, 100};

// The mean of the corners is (340 / 3, 330 / 3) = (113.33, 110), drawn at (113, 110).
const Calls kCentroidFigure = Concat({kAxisPen, Cross(113, 110)});
// The inradius is (30 + 40 - 50) / 2 = 10, so the circle around (110, 110) has the box 100 to 120
// both ways.
const Calls kIncentreFigures = Concat({kAxisPen, Circle(100, 100, 120, 120), Cross(110, 110)});
// In a right triangle the circumcentre is the middle of the longest side, here (120, 115), and the
// radius is half that side, 25.
const Calls kCircumcentreFigures = Concat({kAxisPen, Circle(95, 90, 145, 140), Cross(120, 115)});
// Hx is 99.99999999999999: every stroke end still converts to 95, 100 or 105.
const Calls kOrthocentreFigure = Concat({kAxisPen, Cross(100, 100)});
// Each radius is the area 600 divided by half the perimeter, 60, less the side the circle touches:
// 600 / 10 = 60, 600 / 20 = 30 and 600 / 30 = 20, for the sides AB, OB and OA in that order.
const Calls kExcentreFigures =
    Concat({kAxisPen, Circle(100, 100, 220, 220), Cross(160, 160), Circle(100, 40, 160, 100),
            Cross(130, 70), Circle(60, 100, 100, 140), Cross(80, 120)});
// Each entry is the field's name, then the label and the value as written. Values show 15
// significant digits at most, which is why the x of the orthocentre reads 100 here.
const Calls kRightTriangleReadouts{
    "CentroidX=重心座標x113.333333333333",
    "CentroidY=重心座標y110",
    "IncentreX=内心座標x110",
    "IncentreY=内心座標y110",
    "CircumcentreX=外心座標x120",
    "CircumcentreY=外心座標y115",
    "OrthocentreX=垂心座標x100",
    "OrthocentreY=垂心座標y100",
    "ExcentreAX=傍心座標Ax160",
    "ExcentreAY=傍心座標Ay160",
    "ExcentreBX=傍心座標Bx130",
    "ExcentreBY=傍心座標By70",
    "ExcentreCX=傍心座標Cx80",
    "ExcentreCY=傍心座標Cy120",
};

// Pairs a switch, held as a pointer to member so that one test body can set any of them, with the
// figures it should produce. The list is held by address and so has to outlive the tests, as the
// constants above do.
struct SwitchCase {
  const char* name;
  bool figure::PaintInputs::*centreSwitch;
  const Calls* figures;
  friend void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }
};

class CentreSwitch : public testing::TestWithParam<SwitchCase> {};

TEST_P(CentreSwitch, DrawsOnlyItsOwnFiguresAndLeavesTheReadoutsAlone) {
  figure::PaintInputs inputs = Unfolded(kRightO, kRightA, kRightB);
  inputs.*GetParam().centreSwitch = true;
  const PassResult result = Paint(inputs);
  // The legs and the arc are cut off first, which leaves just the centre figures to compare.
  EXPECT_EQ(CallsAfterArc(result.calls), *GetParam().figures);
  EXPECT_EQ(result.fields.writes, kRightTriangleReadouts);
}

INSTANTIATE_TEST_SUITE_P(
    RightTriangle, CentreSwitch,
    testing::Values(
        SwitchCase{"Centroid", &figure::PaintInputs::showCentroid, &kCentroidFigure},
        SwitchCase{"Incentre", &figure::PaintInputs::showIncentre, &kIncentreFigures},
        SwitchCase{"Circumcentre", &figure::PaintInputs::showCircumcentre, &kCircumcentreFigures},
        SwitchCase{"Orthocentre", &figure::PaintInputs::showOrthocentre, &kOrthocentreFigure},
        SwitchCase{"Excentres", &figure::PaintInputs::showExcentres, &kExcentreFigures}),
    [](const testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST(CentreWork, RightTriangleWithEverySwitchDrawsTheGroupsInPanelOrder) {
  figure::PaintInputs inputs = Unfolded(kRightO, kRightA, kRightB);
  overlay_test::SwitchAllCentresOn(inputs);
  const PassResult result = Paint(inputs);
  // Every group brings its own pen call, even though the group before it left the same pen in
  // effect.
  EXPECT_EQ(CallsAfterArc(result.calls),
            Concat({kCentroidFigure, kIncentreFigures, kCircumcentreFigures, kOrthocentreFigure,
                    kExcentreFigures}));
  EXPECT_EQ(result.fields.writes, kRightTriangleReadouts);
}

TEST(CentreWork, WithNoSwitchTheReadoutsAreStillWrittenAndNothingIsDrawn) {
  const PassResult result = Paint(Unfolded(kRightO, kRightA, kRightB));
  EXPECT_TRUE(CallsAfterArc(result.calls).empty());
  EXPECT_EQ(result.fields.writes, kRightTriangleReadouts);
}

// The circumcentre (120, 115.5) lies on a half: each stroke end and box edge is its own exact
// real converted with ties to even, so the horizontal stroke sits at 116 while the vertical one
// runs from 110 to 120.
TEST(CentreWork, EachPointOfACentreFigureIsConvertedFromItsExactRealSum) {
  figure::PaintInputs inputs = Unfolded({100, 100}, {100, 131}, {140, 100});
  inputs.showCircumcentre = true;
  const PassResult result = Paint(inputs);
  // The radius is half of the square root of 40² + 31², about 25.3. The box edges 94.7, 90.2,
  // 145.3 and 140.8 therefore become 95, 90, 145 and 141.
  EXPECT_EQ(CallsAfterArc(result.calls),
            (Calls{"pen 0000FF", "ellipse 95 90 145 141", "move 120 110", "line 120 120",
                   "move 115 116", "line 125 116"}));
  EXPECT_EQ(result.fields.Text(core::Readout::CircumcentreY), "外心座標y115.5");
}

// O and A coincide, so there is no triangle, yet the mean of the corners still exists: (350 / 3,
// 330 / 3) = (116.67, 110), drawn at (117, 110).
TEST(CentreWork, TwoMarkersOnOneSpotGiveOnlyTheCentroid) {
  figure::PaintInputs inputs = Unfolded({100, 100}, {100, 100}, {150, 130});
  overlay_test::SwitchAllCentresOn(inputs);
  FakePanelFields fields;
  // Earlier readouts that have to survive: for coinciding markers the other centres' fields are
  // not written at all, not even reset to their bare labels.
  fields.texts = {{"IncentreX", "内心座標x5"}, {"ExcentreCY", "傍心座標Cy9"}};

  const PassResult result = Paint(inputs, fields);

  EXPECT_EQ(CallsAfterArc(result.calls), Concat({kAxisPen, Cross(117, 110)}));
  EXPECT_EQ(result.fields.writes,
            (Calls{"CentroidX=重心座標x116.666666666667", "CentroidY=重心座標y110"}));
  EXPECT_EQ(result.fields.Text(core::Readout::IncentreX), "内心座標x5");
  EXPECT_EQ(result.fields.Text(core::Readout::ExcentreCY), "傍心座標Cy9");
}

}  // namespace
