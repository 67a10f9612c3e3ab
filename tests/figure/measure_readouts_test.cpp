/*
 * Runs the measure step on chosen marker positions against a fake field store, then checks the
 * texts it leaves there and the order in which they were written. The store logs writes and also
 * returns earlier text, which matters because whole numbers are derived from text already shown.
 * Marker positions go through InputsFor and MeasureInputsFor, whose flag says whether the measures
 * are wanted. Further cases change the decimal separator or the length scale, which alter the
 * texts but not the order.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "figure/measure_readouts.h"
#include "figure/measure_step.h"
#include "overlay_test_support.h"
#include "tests/core/decimal_separator_guard.h"

namespace {

using overlay_test::FakePanelFields;
using overlay_test::InputsFor;

// Passes true for the measures flag and keeps the pixel scale that MeasureInputsFor fills in, so
// distances come out in pixels. The store starts empty, so the log holds this one run only.
FakePanelFields MeasureWhileMoving(const figure::PaintInputs& inputs) {
  FakePanelFields fields;
  figure::RunMeasureStep(overlay_test::MeasureInputsFor(inputs, true), fields);
  return fields;
}

TEST(MeasureReadouts, StartPositionsWhileMovingWriteEveryFieldAndHintInOrder) {
  const FakePanelFields fields = MeasureWhileMoving(overlay_test::StartInputs());

  // The whole log is compared, so order counts: a marker's hint follows both its coordinates, and
  // a whole number follows the text it is rounded from. OA is vertical, 206 - 15 = 191, and OB
  // horizontal, 407 - 255 = 152, hence the right angle and 191² + 152² = 59585. The inputs are
  // folded, so no centre readout appears.
  const std::vector<std::string> expected{
      "Angle=90",
      "WholeAngle=90",
      "Complement=270",
      "WholeComplement=270",
      "P0.x=407",
      "P0.y=206",
      "hint P0=(407,206)",
      "P1.x=407",
      "P1.y=15",
      "hint P1=(407,15)",
      "P2.x=255",
      "P2.y=206",
      "hint P2=(255,206)",
      "DistanceOA=191",
      "WholeDistanceOA=191",
      "DistanceOB=152",
      "WholeDistanceOB=152",
      "DistanceAB=244.10038918445",  // sqrt(59585) to 15 significant digits
      "WholeDistanceAB=244",
  };
  EXPECT_EQ(fields.writes, expected);
}

struct AngleCase {
  const char* name;
  core::Point O, A, B;
  const char* angle;
  const char* wholeAngle;
  const char* complement;
  const char* wholeComplement;
  friend void PrintTo(const AngleCase& c, std::ostream* out) { *out << c.name; }
};

// Both suites below instantiate this one fixture, so a check added to its test applies to the
// half-degree cases and the extended-precision cases alike.
class AngleReadouts : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleReadouts, ShowTheAngleItsComplementAndTheirWholeNumbers) {
  const AngleCase& c = GetParam();
  const FakePanelFields fields = MeasureWhileMoving(InputsFor(c.O, c.A, c.B));
  EXPECT_EQ(fields.Text(core::Readout::Angle), c.angle);
  EXPECT_EQ(fields.Text(core::Readout::WholeAngle), c.wholeAngle);
  EXPECT_EQ(fields.Text(core::Readout::Complement), c.complement);
  EXPECT_EQ(fields.Text(core::Readout::WholeComplement), c.wholeComplement);
}

// The whole angle and whole complement are rounded, ties to even, from the angle's text as read
// back, so a half on one side falls the other way on the other and the two add up to 360. Each
// A is a lattice point whose angle as a double lies just off the half, on the side where rounding
// the double instead of the shown text would give the other whole number.
INSTANTIATE_TEST_SUITE_P(
    HalfDegrees, AngleReadouts,
    testing::Values(
        AngleCase{
            "Angle44_5", {0, 0}, {80829467, 79430896}, {1000, 0}, "44.5", "44", "315.5", "316"},
        AngleCase{
            "Angle22_5", {0, 0}, {93222358, 38613965}, {1000, 0}, "22.5", "22", "337.5", "338"},
        AngleCase{
            "Angle67_5", {0, 0}, {22619537, 54608393}, {1000, 0}, "67.5", "68", "292.5", "292"}),
    [](const testing::TestParamInfo<AngleCase>& info) { return std::string(info.param.name); });

// 360 minus the angle is one formula carried in extended precision; the complement rounded to a
// double first would end in ...481, ...157 and ...857.
INSTANTIATE_TEST_SUITE_P(ComplementInExtended, AngleReadouts,
                         testing::Values(AngleCase{"Complement290",
                                                   {1490, 1426},
                                                   {1453, 2427},
                                                   {3514, 2259},
                                                   "69.7466944565185",
                                                   "70",
                                                   "290.253305543482",
                                                   "290"},
                                         AngleCase{"Complement346",
                                                   {605, 3318},
                                                   {2522, 3953},
                                                   {1601, 3399},
                                                   "13.6779192998435",
                                                   "14",
                                                   "346.322080700156",
                                                   "346"},
                                         AngleCase{"Complement359",
                                                   {3972, 1581},
                                                   {1118, 626},
                                                   {1763, 846},
                                                   "0.0973544941424908",
                                                   "0",
                                                   "359.902645505858",
                                                   "360"}),
                         [](const testing::TestParamInfo<AngleCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names and needs them unique within a suite, which is why a case is
                           // called Angle44_5 and not 44.5.
                           return std::string(info.param.name);
                         });

// The whole numbers are read back from texts whose separator is two bytes of UTF-8.
TEST(MeasureReadouts, ReadBackTheAngleWithASeparatorOfSeveralBytes) {
  // Must be in place before the measuring below, since the texts are both formatted and read back
  // during that run.
  const core::DecimalSeparatorGuard separator(U'\u066B');
  const FakePanelFields half =
      MeasureWhileMoving(InputsFor({0, 0}, {80829467, 79430896}, {1000, 0}));
  EXPECT_EQ(half.Text(core::Readout::Angle), "44\u066B5");
  EXPECT_EQ(half.Text(core::Readout::WholeAngle), "44");
  EXPECT_EQ(half.Text(core::Readout::Complement), "315\u066B5");
  EXPECT_EQ(half.Text(core::Readout::WholeComplement), "316");
  // Repeats the start positions to cover a distance that is no tie: 244.10038918445 lies nearer to
  // 244 whichever way halves go.
  const FakePanelFields start = MeasureWhileMoving(overlay_test::StartInputs());
  EXPECT_EQ(start.Text(core::Readout::DistanceAB), "244\u066B10038918445");
  EXPECT_EQ(start.Text(core::Readout::WholeDistanceAB), "244");
}

// 44.5 and -2.5 tell ties-to-even from rounding halves away from zero, which would give 45 and -3.
// 315.5 gives 316 under both rules, but would fail if halves were simply cut off.
TEST(MeasureReadouts, RoundedTextSendsHalvesToTheEvenNeighbour) {
  EXPECT_EQ(figure::RoundedText(44.5L), "44");
  EXPECT_EQ(figure::RoundedText(315.5L), "316");
  EXPECT_EQ(figure::RoundedText(244.10038918445008L), "244");
  EXPECT_EQ(figure::RoundedText(-2.5L), "-2");
}

TEST(MeasureReadouts, NotMovingLeavesMeasureFieldsAndHintsUntouched) {
  figure::PaintInputs inputs = InputsFor({100, 100}, {100, 130}, {140, 100});
  // Unfolded inputs give the step centre readouts to write even with the measures off, so the test
  // shows that only the measures are skipped rather than the whole step.
  inputs.unfolded = true;
  FakePanelFields fields;
  // Filled in directly, so nothing enters the write log. The values differ from what these markers
  // would measure (angle 90, AB 50, P0.x 100), so a stray write would change them.
  fields.texts = {{"Angle", "12"}, {"WholeAngle", "12"}, {"P0.x", "5"}, {"DistanceAB", "7"}};

  figure::RunMeasureStep(overlay_test::MeasureInputsFor(inputs, false), fields);

  EXPECT_EQ(fields.Text(core::Readout::Angle), "12");
  EXPECT_EQ(fields.Text(core::Readout::WholeAngle), "12");
  EXPECT_EQ(fields.CoordinateText({core::MarkerId::O, core::Axis::X}), "5");
  EXPECT_EQ(fields.Text(core::Readout::DistanceAB), "7");
  EXPECT_TRUE(fields.hints.empty());
  // The 10 measure readouts and 6 coordinates, spelled as NameOf logs them. A new measure field
  // has to be added here too, or the loop below would not notice it being written.
  const std::set<std::string> measureFields{"Angle",
                                            "DistanceAB",
                                            "WholeAngle",
                                            "WholeDistanceOA",
                                            "DistanceOA",
                                            "DistanceOB",
                                            "WholeDistanceOB",
                                            "WholeDistanceAB",
                                            "WholeComplement",
                                            "Complement",
                                            "P0.x",
                                            "P0.y",
                                            "P1.x",
                                            "P1.y",
                                            "P2.x",
                                            "P2.y"};
  // The fake knows 24 readouts; without the 10 measures 14 remain. The count alone would not show
  // which fields were written, so the loop checks the names as well.
  EXPECT_EQ(fields.writes.size(), 14u);  // the centre readouts only
  for (const std::string& write : fields.writes) {
    // A log entry reads "field=text", so the part before the first equals sign is the field's
    // name. Hint entries would not match the set, which is why hints are checked separately above.
    EXPECT_FALSE(measureFields.contains(write.substr(0, write.find('=')))) << write;
  }
}

// Distances follow the scale; the angle and the coordinates stay in pixels.
TEST(MeasureReadouts, DistancesAreWrittenInTheScalesUnit) {
  struct Case {
    const char* name;
    units::LengthScale scale;
    char32_t separator;
    std::vector<std::string> distances;
  };
  // In the first case OA is 191 * 0.5 = 95.5, a tie that goes to the even 96. In the second, OB is
  // 152 * 10 / 191 = 7.958. With a scale per axis, AB must come from the scaled legs: 191 * 286 /
  // 1080 = 50.58 and 152 * 508 / 1920 = 40.22 give 64.62, which no single factor on the pixel
  // length would express.
  const Case cases[] = {
      {"half a millimetre a pixel",
       units::UniformScale("mm", 0.5, 1),
       U'.',
       {"DistanceOA=95.5", "WholeDistanceOA=96", "DistanceOB=76", "WholeDistanceOB=76",
        "DistanceAB=122.050194592225", "WholeDistanceAB=122"}},
      {"OA calibrated to 10 units, with the user's decimal comma",
       units::UniformScale("u", 10, 191),
       U',',
       {"DistanceOA=10", "WholeDistanceOA=10", "DistanceOB=7,95811518324607", "WholeDistanceOB=8",
        "DistanceAB=12,7801250881911", "WholeDistanceAB=13"}},
      // 508 x 286 mm at 1920 x 1080: OA is vertical, OB horizontal.
      {"a scale per axis",
       units::LengthScale{"mm", {508, 1920}, {286, 1080}},
       U'.',
       {"DistanceOA=50.5796296296296", "WholeDistanceOA=51", "DistanceOB=40.2166666666667",
        "WholeDistanceOB=40", "DistanceAB=64.6194955972908", "WholeDistanceAB=65"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core::DecimalSeparatorGuard separator(c.separator);
    figure::MeasureInputs inputs =
        overlay_test::MeasureInputsFor(InputsFor({407, 206}, {407, 15}, {255, 206}), true);
    // Replaces the pixel scale that MeasureInputsFor put in, so it has to come after that call and
    // before the step runs.
    inputs.scale = c.scale;
    FakePanelFields fields;
    figure::RunMeasureStep(inputs, fields);
    // Distances are the last six of the 19 entries a folded, moving run logs. The fixed indexes 0
    // and 4 below rely on the same order, so a new field in the sequence shifts them.
    const std::vector<std::string> distances(fields.writes.end() - 6, fields.writes.end());
    EXPECT_EQ(distances, c.distances);
    EXPECT_EQ(fields.writes[0], "Angle=90");
    EXPECT_EQ(fields.writes[4], "P0.x=407");
  }
}

}  // namespace
