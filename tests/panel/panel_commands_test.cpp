/*
 * Checks the fold button and the hover edge of the small buttons on real panel widgets. The fold
 * state has no variable of its own in these tests: it is read from the caption of Panel4, which
 * ToggleFold changes together with the height of Panel1.
 */
#include "panel/panel_commands.h"

#include <gtest/gtest.h>

#include "tests/panel/panel_fixture.h"

namespace {

using PanelCommandsTest = PanelFixture;

TEST_F(PanelCommandsTest, FoldButtonUnfoldsAndFoldsAtTheBottomEdge) {
  toolkit::Panel& panel1 = Panel1();
  toolkit::Panel& panel4 = controls_.Panel4();
  // An offset position shows that folding changes the height alone: x, y and width stay at 30, 40
  // and 178 while the height goes from 235 to 560 and back.
  panel1.setGeometry(30, 40, 178, panel::kFoldedHeight);
  controls_.CheckBox(panel::Switch::Centroid).SetChecked(true);
  controls_.Edit(panel::Readout::CentroidX).SetText("12");

  panel::ToggleFold(panel1, panel4);
  EXPECT_EQ(panel4.Caption(), "▲");
  EXPECT_TRUE(panel::IsUnfolded(panel4));
  EXPECT_EQ(panel1.geometry(), QRect(30, 40, 178, 560));

  panel::ToggleFold(panel1, panel4);
  EXPECT_EQ(panel4.Caption(), "▼");
  EXPECT_FALSE(panel::IsUnfolded(panel4));
  EXPECT_EQ(panel1.geometry(), QRect(30, 40, 178, 235));

  // Folding hides the lower part but keeps its state.
  EXPECT_TRUE(controls_.CheckBox(panel::Switch::Centroid).Checked());
  EXPECT_EQ(controls_.Edit(panel::Readout::CentroidX).Text(), "12");
}

// The two functions test the caption differently. IsUnfolded accepts only the exact up arrow,
// while ToggleFold compares with the down arrow, so "▲ " with its trailing space is not unfolded
// for the first and yet gets folded by the second.
TEST_F(PanelCommandsTest, OnlyTheExactUpCaptionCountsAsUnfolded) {
  toolkit::Panel& panel4 = controls_.Panel4();
  for (const char* caption : {"▲ ", "△", "", "▼"}) {
    panel4.SetCaption(caption);
    EXPECT_FALSE(panel::IsUnfolded(panel4)) << caption;
  }
  // Any caption but the down arrow is taken as unfolded by the button, which then folds.
  panel4.SetCaption("▲ ");
  panel::ToggleFold(Panel1(), panel4);
  EXPECT_EQ(panel4.Caption(), "▼");
  EXPECT_EQ(Panel1().height(), panel::kFoldedHeight);
}

TEST_F(PanelCommandsTest, SmallButtonsShowARaisedEdgeOnlyWhileThePointerIsOverThem) {
  for (toolkit::Panel* button : {&controls_.Panel2(), &controls_.Panel3(), &controls_.Panel4()}) {
    button->OnMouseEnter = [](toolkit::Component& sender) {
      panel::SetHoverBevel(dynamic_cast<toolkit::Panel&>(sender), true);
    };
    button->OnMouseLeave = [](toolkit::Component& sender) {
      panel::SetHoverBevel(dynamic_cast<toolkit::Panel&>(sender), false);
    };
  }
  toolkit::Panel& help = controls_.Panel3();
  // Starts the pointer on the panel, outside the buttons, so that the next move is a genuine entry
  // into the help button.
  MoveTo(Panel1(), {100, 10});
  EXPECT_EQ(help.BevelInner(), toolkit::PanelBevel::None);
  MoveTo(help, {10, 10});
  EXPECT_EQ(help.BevelInner(), toolkit::PanelBevel::Raised);
  EXPECT_EQ(controls_.Panel2().BevelInner(), toolkit::PanelBevel::None);
  // A single move from one button to the other has to trigger both the leave and the enter
  // handler, or two edges would be raised at once.
  MoveTo(controls_.Panel2(), {10, 10});
  EXPECT_EQ(help.BevelInner(), toolkit::PanelBevel::None);
  EXPECT_EQ(controls_.Panel2().BevelInner(), toolkit::PanelBevel::Raised);
  MoveTo(Panel1(), {100, 10});
  EXPECT_EQ(controls_.Panel2().BevelInner(), toolkit::PanelBevel::None);
  EXPECT_EQ(Panel1().BevelInner(), toolkit::PanelBevel::None);
}

}  // namespace
