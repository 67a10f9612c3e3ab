/*
 * Checks the state of the main window straight after start-up, before any input. The fixture
 * brings the window up, and the tests only read it: marker boxes, panel and interaction state
 * first, then window geometry, readout texts and finally pixels. The expected values all follow
 * from one figure, with O at (407, 206), A straight above it and B straight to its left.
 */
#include "tests/qt/app/form_fixture.h"
#include "tests/support/markers.h"

namespace app_test {
namespace {

using StartupTest = MainWindowTest;

TEST_F(StartupTest, MarkersPanelSwatchesAndStateAreSetByTheCreationHandler) {
  struct Expected {
    toolkit::PaintBox& box;
    core::Point corner;
  };
  // Expected holds a reference to the form's own box, so the checks read the live marker.
  for (const Expected& m : {Expected{Form().MarkerO(), test_support::kStartCornerO},
                            Expected{Form().MarkerA(), test_support::kStartCornerA},
                            Expected{Form().MarkerB(), test_support::kStartCornerB}}) {
    SCOPED_TRACE(m.box.Name());
    EXPECT_EQ(m.box.Left, m.corner.x);
    EXPECT_EQ(m.box.Top, m.corner.y);
    EXPECT_EQ(m.box.Width, 14);
    EXPECT_EQ(m.box.Height, 14);
  }
  // This is the folded height at scale 1.
  EXPECT_EQ(Controls().Container().height(), 235);
  EXPECT_EQ(Controls().FoldButton().y(), 210);
  EXPECT_EQ(Controls().FoldButton().Caption(), "▼");
  EXPECT_EQ(Controls().ColourSwatch(panel::Swatch::Line).FillColour(), core::kSkyBlue);
  EXPECT_EQ(Controls().ColourSwatch(panel::Swatch::Cross).FillColour(), core::kLime);
  EXPECT_EQ(Controls().ColourSwatch(panel::Swatch::Axis).FillColour(), core::kRed);
  // The start-up repaint runs with Moving set, so false here means the flag was cleared again
  // afterwards.
  EXPECT_FALSE(Form().State().Moving);
  EXPECT_EQ(Form().State().SnapMode, interaction::SnapMode::None);
  EXPECT_EQ(Form().State().Selected, std::nullopt);
}

TEST_F(StartupTest, WindowFillsTheWorkAreaAndIsShapedToWhatItDraws) {
  EXPECT_EQ(Window().geometry(), QRect(0, 0, 800, 600));
  EXPECT_EQ(Form().Background().Width, 800);
  EXPECT_EQ(Form().Background().Height, 600);
  EXPECT_TRUE(Window().StayOnTop());
  ASSERT_GT(windows_.shape_count, 0);
  EXPECT_EQ(Window().windowTitle(), "Vantor");
}

// The start-up repaint runs with Moving set, so the readouts show the start positions at once.
TEST_F(StartupTest, StartUpRepaintFillsTheMeasureReadoutsAndHints) {
  using core::Axis;
  using core::MarkerId;
  using core::Readout;
  // A marker's coordinates are its box corner plus 7, so B's left edge at 248 reads 255. OA is 206
  // - 15 = 191 and OB is 407 - 255 = 152. AB is the root of 191² + 152² = 59585, about 244.1004,
  // and the whole readout shows 244. The complement is 360 - 90 = 270. CentroidX still holds only
  // its label.
  const std::pair<qt::Edit*, const char*> expected[] = {
      {&Controls().Edit(core::Readout::Angle), "90"},
      {&Controls().Edit(core::Readout::WholeAngle), "90"},
      {&Controls().Edit(core::Readout::Complement), "270"},
      {&Controls().Edit(core::Readout::WholeComplement), "270"},
      {&Controls().Edit({core::MarkerId::O, core::Axis::X}), "407"},
      {&Controls().Edit({core::MarkerId::O, core::Axis::Y}), "206"},
      {&Controls().Edit({core::MarkerId::A, core::Axis::X}), "407"},
      {&Controls().Edit({core::MarkerId::A, core::Axis::Y}), "15"},
      {&Controls().Edit({core::MarkerId::B, core::Axis::X}), "255"},
      {&Controls().Edit({core::MarkerId::B, core::Axis::Y}), "206"},
      {&Controls().Edit(core::Readout::DistanceOA), "191"},
      {&Controls().Edit(core::Readout::WholeDistanceOA), "191"},
      {&Controls().Edit(core::Readout::DistanceOB), "152"},
      {&Controls().Edit(core::Readout::WholeDistanceOB), "152"},
      {&Controls().Edit(core::Readout::WholeDistanceAB), "244"},
      {&Controls().Edit(core::Readout::CentroidX), "重心座標x"},
      {&Controls().Edit(core::Readout::DistanceAB), "244.10038918445"}};
  for (const auto& [field, text] : expected) EXPECT_EQ(field->Text(), text) << field->Name();
  EXPECT_EQ(Form().MarkerO().Hint, "(407,206)");
  EXPECT_EQ(Form().MarkerA().Hint, "(407,15)");
  EXPECT_EQ(Form().MarkerB().Hint, "(255,206)");
}

// The samples rely on paint order and on the 14-pixel boxes: O's box starts at column 400 and A's
// at row 8, so those pixels are the first of their strokes. The last two points lie off the
// figure, (420, 100) just 13 pixels right of leg OA.
TEST_F(StartupTest, FirstFrameShowsLegsArcAndCrossesOnTheKeyColour) {
  EXPECT_EQ(PixelAt(407, 100), core::kRed);   // vertical leg OA
  EXPECT_EQ(PixelAt(300, 206), core::kRed);   // horizontal leg OB
  EXPECT_EQ(PixelAt(407, 206), core::kLime);  // O's cross covers the legs' meeting point
  EXPECT_EQ(PixelAt(400, 206), core::kLime);  // O's horizontal stroke, column 0
  EXPECT_EQ(PixelAt(407, 8), core::kLime);    // A's vertical stroke, row 0
  EXPECT_EQ(PixelAt(600, 400), core::kFuchsia);
  EXPECT_EQ(PixelAt(420, 100), core::kFuchsia);
}

}  // namespace
}  // namespace app_test
