/*
 * Checks what the form shows right after creation, before any input: the controls' places and
 * colours, the window's size and shape, the readouts and the drawn pixels. The expected numbers
 * depend on one another. Markers are 14 pixels square and a position means the centre, so P0 at
 * (400, 199) reads (407, 206) and the pixel tests look for O there. Moving a start position
 * therefore changes several tests at once.
 */
#include "tests/app/form_fixture.h"

namespace app_test {
namespace {

using StartupTest = FormTest;

TEST_F(StartupTest, MarkersPanelSwatchesAndStateAreSetByTheCreationHandler) {
  struct Expected {
    // A reference, so the rows inspect the form's own boxes and not copies.
    toolkit::PaintBox& box;
    int left, top;
  };
  for (const Expected& m : {Expected{Form().P0(), 400, 199}, Expected{Form().P1(), 400, 8},
                            Expected{Form().P2(), 248, 199}}) {
    SCOPED_TRACE(m.box.Name());
    EXPECT_EQ(m.box.Left, m.left);
    EXPECT_EQ(m.box.Top, m.top);
    EXPECT_EQ(m.box.Width, 14);
    EXPECT_EQ(m.box.Height, 14);
  }
  EXPECT_EQ(Controls().Panel1().height(), 235);
  EXPECT_EQ(Controls().Panel4().y(), 210);
  EXPECT_EQ(Controls().Panel4().Caption(), "▼");
  EXPECT_EQ(Controls().Shape(panel::Swatch::Line).FillColor(), toolkit::kSkyBlue);
  EXPECT_EQ(Controls().Shape(panel::Swatch::Cross).FillColor(), toolkit::kLime);
  EXPECT_EQ(Controls().Shape(panel::Swatch::Axis).FillColor(), toolkit::kRed);
  // Moving is set during the start-up repaint and must be cleared again by the time the form is
  // ready.
  EXPECT_FALSE(Form().State().Moving);
  EXPECT_EQ(Form().State().SnapMode, interaction::SnapMode::None);
  EXPECT_EQ(Form().State().Selected, std::nullopt);
}

TEST_F(StartupTest, WindowFillsTheWorkAreaAndIsShapedToWhatItDraws) {
  EXPECT_EQ(Form().Form1().geometry(), QRect(0, 0, 800, 600));
  EXPECT_EQ(Form().PaintBox1().Width, 800);
  EXPECT_EQ(Form().PaintBox1().Height, 600);
  EXPECT_TRUE(Form().Form1().StayOnTop());
  // Requires at least one shape to have been set and leaves the number of calls open, so extra
  // shaping at start-up doesn't fail the test.
  ASSERT_GT(windows_.shape_count, 0);
  EXPECT_EQ(Form().Form1().windowTitle(), "Vantor");
}

// The start-up repaint runs with Moving set, so the readouts show the start positions at once.
TEST_F(StartupTest, StartUpRepaintFillsTheMeasureReadoutsAndHints) {
  using core::Axis;
  using core::MarkerId;
  using panel::Readout;
  // With O (407,206), A (407,15) and B (255,206), OA is 206 - 15 = 191, OB is 407 - 255 = 152 and
  // AB is the root of 191² + 152² = 59585, about 244.1. The legs are vertical and horizontal,
  // hence 90 and 360 - 90 = 270. CentroidX still holds a caption, not a number.
  const std::pair<toolkit::Edit*, const char*> expected[] = {
      {&Controls().Edit(Readout::Angle), "90"},
      {&Controls().Edit(Readout::WholeAngle), "90"},
      {&Controls().Edit(Readout::Complement), "270"},
      {&Controls().Edit(Readout::WholeComplement), "270"},
      {&Controls().Edit({MarkerId::P0, Axis::X}), "407"},
      {&Controls().Edit({MarkerId::P0, Axis::Y}), "206"},
      {&Controls().Edit({MarkerId::P1, Axis::X}), "407"},
      {&Controls().Edit({MarkerId::P1, Axis::Y}), "15"},
      {&Controls().Edit({MarkerId::P2, Axis::X}), "255"},
      {&Controls().Edit({MarkerId::P2, Axis::Y}), "206"},
      {&Controls().Edit(Readout::DistanceOA), "191"},
      {&Controls().Edit(Readout::WholeDistanceOA), "191"},
      {&Controls().Edit(Readout::DistanceOB), "152"},
      {&Controls().Edit(Readout::WholeDistanceOB), "152"},
      {&Controls().Edit(Readout::WholeDistanceAB), "244"},
      {&Controls().Edit(Readout::CentroidX), "重心座標x"},
      {&Controls().Edit(Readout::DistanceAB), "244.10038918445"}};
  for (const auto& [field, text] : expected) EXPECT_EQ(field->Text(), text) << field->Name();
  EXPECT_EQ(Form().P0().Hint, "(407,206)");
  EXPECT_EQ(Form().P1().Hint, "(407,15)");
  EXPECT_EQ(Form().P2().Hint, "(255,206)");
}

// The sample points follow from the start positions: (407, 100) lies between A and O, and (300,
// 206) between B and O. The lime pixel at O also fixes the painting order, crosses after legs.
TEST_F(StartupTest, FirstFrameShowsLegsArcAndCrossesOnTheKeyColour) {
  EXPECT_EQ(PixelAt(407, 100), toolkit::kRed);   // vertical leg OA
  EXPECT_EQ(PixelAt(300, 206), toolkit::kRed);   // horizontal leg OB
  EXPECT_EQ(PixelAt(407, 206), toolkit::kLime);  // O's cross covers the legs' meeting point
  EXPECT_EQ(PixelAt(400, 206), toolkit::kLime);  // O's horizontal stroke, column 0
  EXPECT_EQ(PixelAt(407, 8), toolkit::kLime);    // A's vertical stroke, row 0
  // Points away from all drawing must keep the key colour; (420, 100) is only 13 pixels beside the
  // vertical leg.
  EXPECT_EQ(PixelAt(600, 400), toolkit::kFuchsia);
  EXPECT_EQ(PixelAt(420, 100), toolkit::kFuchsia);
}

}  // namespace
}  // namespace app_test
