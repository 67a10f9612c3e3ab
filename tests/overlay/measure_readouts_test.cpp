#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "overlay/measure_readouts.h"
#include "overlay/paint_pass.h"
#include "overlay_test_support.h"
#include "toolkit/recording_canvas.h"

namespace {

using overlay_test::FakePanelFields;
using overlay_test::InputsFor;

FakePanelFields PaintWhileMoving(overlay::PaintInputs inputs) {
  inputs.moving = true;
  toolkit::RecordingCanvas canvas;
  FakePanelFields fields;
  overlay::RunPaintPass(inputs, canvas, fields);
  return fields;
}

TEST(MeasureReadouts, StartPositionsWhileMovingWriteEveryFieldAndHintInOrder) {
  const FakePanelFields fields = PaintWhileMoving(InputsFor({407, 206}, {407, 15}, {255, 206}));

  const std::vector<std::string> expected{
      "Edit1=90",
      "Edit3=90",
      "Edit10=270",
      "Edit9=270",
      "zah0x=407",
      "zah0y=206",
      "hint P0=(407,206)",
      "zah1x=407",
      "zah1y=15",
      "hint P1=(407,15)",
      "zah2x=255",
      "zah2y=206",
      "hint P2=(255,206)",
      "Edit5=191",
      "Edit4=191",
      "Edit6=152",
      "Edit7=152",
      "Edit2=244.10038918445",  // sqrt(59585) to 15 significant digits
      "Edit8=244",
  };
  EXPECT_EQ(fields.writes, expected);
}

// The whole angle and whole complement are rounded, ties to even, from the angle's text as read
// back, so a half on one side falls the other way on the other and the two add up to 360.
struct HalfDegreeCase {
  const char* name;
  core::Point A;  // O is the origin and B lies straight to its right
  const char* angle;
  const char* wholeAngle;
  const char* complement;
  const char* wholeComplement;
  friend void PrintTo(const HalfDegreeCase& c, std::ostream* out) { *out << c.name; }
};

class WholeAngleFromText : public testing::TestWithParam<HalfDegreeCase> {};

TEST_P(WholeAngleFromText, RoundsTheShownTextTiesToEven) {
  const HalfDegreeCase& c = GetParam();
  const FakePanelFields fields = PaintWhileMoving(InputsFor({0, 0}, c.A, {1000, 0}));
  EXPECT_EQ(fields.Text("Edit1"), c.angle);
  EXPECT_EQ(fields.Text("Edit3"), c.wholeAngle);
  EXPECT_EQ(fields.Text("Edit10"), c.complement);
  EXPECT_EQ(fields.Text("Edit9"), c.wholeComplement);
}

// Each A is a lattice point whose angle as a double lies just off the half, on the side where
// rounding the double instead of the shown text would give the other whole number.
INSTANTIATE_TEST_SUITE_P(
    HalfDegrees, WholeAngleFromText,
    testing::Values(HalfDegreeCase{"Angle44_5", {80829467, 79430896}, "44.5", "44", "315.5", "316"},
                    HalfDegreeCase{"Angle22_5", {93222358, 38613965}, "22.5", "22", "337.5", "338"},
                    HalfDegreeCase{
                        "Angle67_5", {22619537, 54608393}, "67.5", "68", "292.5", "292"}),
    [](const testing::TestParamInfo<HalfDegreeCase>& info) {
      return std::string(info.param.name);
    });

TEST(MeasureReadouts, RoundedTextSendsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(overlay::RoundedText(44.5L), "44");
  EXPECT_EQ(overlay::RoundedText(315.5L), "316");
  EXPECT_EQ(overlay::RoundedText(244.10038918445008L), "244");
  EXPECT_EQ(overlay::RoundedText(-2.5L), "-2");
}

TEST(MeasureReadouts, NotMovingLeavesMeasureFieldsAndHintsUntouched) {
  overlay::PaintInputs inputs = InputsFor({100, 100}, {100, 130}, {140, 100});
  inputs.unfolded = true;
  toolkit::RecordingCanvas canvas;
  FakePanelFields fields;
  fields.texts = {{"Edit1", "12"}, {"Edit3", "12"}, {"zah0x", "5"}, {"Edit2", "7"}};

  overlay::RunPaintPass(inputs, canvas, fields);

  EXPECT_EQ(fields.Text("Edit1"), "12");
  EXPECT_EQ(fields.Text("Edit3"), "12");
  EXPECT_EQ(fields.Text("zah0x"), "5");
  EXPECT_EQ(fields.Text("Edit2"), "7");
  EXPECT_TRUE(fields.hints.empty());
  const std::set<std::string> measureFields{"Edit1", "Edit2", "Edit3", "Edit4",  "Edit5", "Edit6",
                                            "Edit7", "Edit8", "Edit9", "Edit10", "zah0x", "zah0y",
                                            "zah1x", "zah1y", "zah2x", "zah2y"};
  EXPECT_EQ(fields.writes.size(), 14u);  // the centre readouts only
  for (const std::string& write : fields.writes) {
    EXPECT_FALSE(measureFields.contains(write.substr(0, write.find('=')))) << write;
  }
}

}  // namespace
