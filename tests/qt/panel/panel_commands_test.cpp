/*
 * Drives the panel's fold toggle and the hover bevel of its small buttons on a panel built afresh
 * for each test. The fold tests call the toggle directly with the container and its button, then
 * read back size, caption and fold state. The hover test instead moves a simulated pointer through
 * the form's window, so the enter and leave handlers it installs run through Qt's own event
 * delivery.
 */
#include "panel/panel_commands.h"

#include <gtest/gtest.h>

#include "tests/qt/panel/panel_fixture.h"

namespace {

using PanelCommandsTest = PanelFixture;

TEST_F(PanelCommandsTest, FoldButtonUnfoldsAndFoldsAtTheBottomEdge) {
  qt::BevelPanel& panel1 = Container();
  qt::BevelPanel& panel4 = controls_.FoldButton();
  // The panel is built 561 high, so the test first gives it the folded size. The corner at 30, 40
  // differs from the built one at 8, 8, which shows that a toggle leaves position and width alone.
  panel1.setGeometry(30, 40, 178, panel::kFoldedHeight);
  controls_.CheckBox(panel::Switch::Centroid).SetChecked(true);
  controls_.Edit(core::Readout::CentroidX).SetText("12");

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
  EXPECT_EQ(controls_.Edit(core::Readout::CentroidX).Text(), "12");
}

// The caption only shows the fold state: no caption, not even the up arrow, unfolds the panel or
// changes what the button does next.
TEST_F(PanelCommandsTest, TheCaptionShowsTheFoldStateAndIsNeverReadBack) {
  qt::BevelPanel& panel4 = controls_.FoldButton();
  // The exact up arrow comes last on purpose: it is still the caption when the button is toggled
  // next, and the panel must unfold all the same.
  for (const char* caption : {"▲ ", "△", "", "▼", "▲"}) {
    panel4.SetCaption(caption);
    EXPECT_FALSE(panel::IsUnfolded(panel4)) << caption;
  }
  // Still folded, so the button unfolds the panel whatever its caption read.
  panel::ToggleFold(Container(), panel4);
  EXPECT_TRUE(panel::IsUnfolded(panel4));
  EXPECT_EQ(panel4.Caption(), "▲");
  EXPECT_EQ(Container().height(), panel::kUnfoldedHeight);
  panel4.SetCaption("▼");
  EXPECT_TRUE(panel::IsUnfolded(panel4));
  panel::ToggleFold(Container(), panel4);
  EXPECT_FALSE(panel::IsUnfolded(panel4));
  EXPECT_EQ(panel4.Caption(), "▼");
  EXPECT_EQ(Container().height(), panel::kFoldedHeight);
}

TEST_F(PanelCommandsTest, SmallButtonsShowARaisedEdgeOnlyWhileThePointerIsOverThem) {
  for (qt::BevelPanel* button :
       {&controls_.CloseButton(), &controls_.HelpButton(), &controls_.FoldButton()}) {
    // Handlers receive the sender as a plain component, so one pair of lambdas serves the three
    // buttons. The cast to a reference throws std::bad_cast if the sender is of another type.
    button->OnMouseEnter = [](toolkit::Component& sender) {
      panel::SetHoverBevel(dynamic_cast<qt::BevelPanel&>(sender), true);
    };
    button->OnMouseLeave = [](toolkit::Component& sender) {
      panel::SetHoverBevel(dynamic_cast<qt::BevelPanel&>(sender), false);
    };
  }
  qt::BevelPanel& help = controls_.HelpButton();
  // Starts the pointer away from the help button, so that the next move is a real entry and
  // produces an enter event.
  MoveTo(Container(), {100, 10});
  EXPECT_EQ(help.BevelInner(), toolkit::PanelBevel::None);
  MoveTo(help, {10, 10});
  EXPECT_EQ(help.BevelInner(), toolkit::PanelBevel::Raised);
  EXPECT_EQ(controls_.CloseButton().BevelInner(), toolkit::PanelBevel::None);
  // Going straight from one button to the other has to produce both a leave on the first and an
  // enter on the second.
  MoveTo(controls_.CloseButton(), {10, 10});
  EXPECT_EQ(help.BevelInner(), toolkit::PanelBevel::None);
  EXPECT_EQ(controls_.CloseButton().BevelInner(), toolkit::PanelBevel::Raised);
  MoveTo(Container(), {100, 10});
  EXPECT_EQ(controls_.CloseButton().BevelInner(), toolkit::PanelBevel::None);
  EXPECT_EQ(Container().BevelInner(), toolkit::PanelBevel::None);
}

}  // namespace
