#include <cstddef>
#include <string>

#include "tests/qt/app/form_fixture.h"

namespace app_test {
namespace {

using core::Axis;
using core::MarkerId;

class ReadoutsTest : public MainWindowTest {
 protected:
  // Every readout and coordinate field and every hint set to a text no measure step writes.
  void MarkEveryReadout() {
    for (std::size_t i = 0; i < core::kReadoutCount; ++i) {
      Controls().Edit(static_cast<core::Readout>(i)).SetText("mark");
    }
    for (core::MarkerId marker : core::kAllMarkers) {
      for (core::Axis axis : core::kBothAxes) Controls().Edit({marker, axis}).SetText("mark");
    }
    for (toolkit::PaintBox* box : {&Form().MarkerO(), &Form().MarkerA(), &Form().MarkerB()}) {
      box->Hint = "mark";
    }
  }

  void ExpectEveryReadoutMarked() {
    for (std::size_t i = 0; i < core::kReadoutCount; ++i) {
      EXPECT_EQ(Text(static_cast<core::Readout>(i)), "mark") << "readout " << i;
    }
    for (core::MarkerId marker : core::kAllMarkers) {
      for (core::Axis axis : core::kBothAxes) EXPECT_EQ(Text({marker, axis}), "mark");
    }
    for (toolkit::PaintBox* box : {&Form().MarkerO(), &Form().MarkerA(), &Form().MarkerB()}) {
      EXPECT_EQ(box->Hint, "mark") << box->Name();
    }
  }
};

// Only the measure step writes readouts: repaints of the unfolded panel's figure, with every
// centre switched on, draw the figure and leave every text and hint as it was.
TEST_F(ReadoutsTest, APaintPassDrawsButWritesNoReadout) {
  Click(Controls().FoldButton());
  ASSERT_EQ(Text(core::Readout::CentroidX).rfind("重心座標x356.33", 0), 0u);
  for (panel::Switch box :
       {panel::Switch::Incentre, panel::Switch::Centroid, panel::Switch::Circumcentre,
        panel::Switch::Orthocentre, panel::Switch::Excentres}) {
    Controls().CheckBox(box).SetChecked(true);
  }
  MarkEveryReadout();

  Window().Repaint();
  Click(Controls().CheckBox(panel::Switch::LineAB));
  Window().RepaintBox(Form().MarkerO());

  // Line AB is the only figure in the line colour; around (369, 63) no centre figure covers it.
  bool line_ab_drawn = false;
  for (int y = 58; y <= 68; ++y) line_ab_drawn = line_ab_drawn || PixelAt(369, y) == core::kSkyBlue;
  EXPECT_TRUE(line_ab_drawn) << "the passes ran and drew";
  ExpectEveryReadoutMarked();
}

// A coordinate field's text set by the program, as the measure step sets it, moves no marker;
// the same text typed by the user does.
TEST_F(ReadoutsTest, AProgramWriteToACoordinateFieldMovesNoMarkerButTypingDoes) {
  qt::Edit& field = Controls().Edit({core::MarkerId::A, core::Axis::X});
  field.SetText("300");
  QApplication::processEvents();
  EXPECT_EQ(Form().MarkerA().Left, 400);
  EXPECT_EQ(Text({core::MarkerId::A, core::Axis::X}), "300");

  field.setFocus();
  field.selectAll();
  QTest::keyClicks(&field, "300");
  EXPECT_EQ(Form().MarkerA().Left, 293);
  EXPECT_EQ(Text({core::MarkerId::A, core::Axis::X}), "300");
}

}  // namespace
}  // namespace app_test
