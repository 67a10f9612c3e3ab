/*
 * Checks how a swatch gets its colour: the rule that keeps 0xFF00FF out of the stored fills, and
 * the dialog that a mouse release opens. Scripted dialogs give out queued answers in order and
 * record each call, so the tests can read which colour a dialog was opened with. The swatches
 * share one dialog state, which remembers the last accepted choice, while each keeps its own fill.
 */
#include "panel/colour_swatches.h"

#include <gtest/gtest.h>

#include "tests/doubles/scripted_dialogs.h"
#include "tests/qt/panel/panel_fixture.h"

namespace {

using core::Colour;
using Kind = platform::ScriptedDialogs::Kind;

// The key moves by one in each channel, from FF, 00, FF to FE, 01, FE. Neighbours that differ from
// it in a single channel stay as they are, and so does the replacement, so storing a colour twice
// changes nothing more.
TEST(ColourSwatchesTest, OnlyTheKeyItselfIsMovedOffTheKey) {
  const struct {
    core::Colour chosen;
    core::Colour stored;
  } cases[] = {
      {0xFF00FF, 0xFE01FE}, {0xFE01FE, 0xFE01FE}, {0xFFFFFF, 0xFFFFFF},
      {0xFF00FE, 0xFF00FE}, {0xFE00FF, 0xFE00FF}, {0x000000, 0x000000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(panel::StoredSwatchColour(c.chosen), c.stored) << std::hex << c.chosen;
  }
}

using ColourSwatchDialogTest = PanelFixture;

TEST_F(ColourSwatchDialogTest, DialogPreselectsItsOwnLastAcceptedColour) {
  platform::ScriptedDialogs dialogs;
  panel::ColourDialogState state;
  qt::ColourSwatch& shape1 = controls_.ColourSwatch(panel::Swatch::Line);
  qt::ColourSwatch& shape2 = controls_.ColourSwatch(panel::Swatch::Cross);
  qt::ColourSwatch& shape3 = controls_.ColourSwatch(panel::Swatch::Axis);
  shape3.SetFillColour(core::kRed);
  // One answer for each dialog below, in order; nullopt stands for a cancel.
  dialogs.QueueColour(0x123456);
  dialogs.QueueColour(core::kFuchsia);
  dialogs.QueueColour(std::nullopt);
  dialogs.QueueColour(core::kFuchsia);

  EXPECT_TRUE(panel::ChooseSwatchColour(dialogs, state, shape1));
  EXPECT_TRUE(panel::ChooseSwatchColour(dialogs, state, shape2));
  EXPECT_FALSE(panel::ChooseSwatchColour(dialogs, state, shape3));  // cancelled
  EXPECT_TRUE(panel::ChooseSwatchColour(dialogs, state, shape1));

  ASSERT_EQ(dialogs.calls().size(), 4u);
  // A fresh state starts at black. The third dialog opens with fuchsia although its swatch is red,
  // so the shared state decides and not the swatch's fill.
  EXPECT_EQ(dialogs.calls()[0].initial, core::kBlack);
  EXPECT_EQ(dialogs.calls()[1].initial, core::Colour{0x123456});
  EXPECT_EQ(dialogs.calls()[2].initial, core::kFuchsia);  // kept as chosen, not as stored
  EXPECT_EQ(dialogs.calls()[3].initial, core::kFuchsia);  // a cancel leaves it
  EXPECT_EQ(shape1.FillColour(), core::Colour{0xFE01FE});
  EXPECT_EQ(shape2.FillColour(), core::Colour{0xFE01FE});
  EXPECT_EQ(shape3.FillColour(), core::kRed);
}

TEST_F(ColourSwatchDialogTest, ReleaseOfAnyButtonOnASwatchOpensTheDialog) {
  platform::ScriptedDialogs dialogs;
  panel::ColourDialogState state;
  int changes = 0;
  qt::ColourSwatch& shape = controls_.ColourSwatch(panel::Swatch::Cross);
  // The handler ignores which button was released, so the right click and the left press below
  // both open the dialog.
  shape.OnMouseUp = [&](toolkit::Component& sender, toolkit::MouseButton, int, int) {
    if (panel::ChooseSwatchColour(dialogs, state, dynamic_cast<qt::ColourSwatch&>(sender)))
      ++changes;
  };
  int panel_presses = 0;
  // Counts presses that reach the container, to show that one on a swatch is not passed on to the
  // panel behind it.
  Container().OnMouseDown = [&](toolkit::Component&, toolkit::MouseButton, int, int) {
    ++panel_presses;
  };
  dialogs.QueueColour(core::kWhite);
  dialogs.QueueColour(0x0000AA);

  Click(shape, Qt::RightButton, {3, 3});
  EXPECT_EQ(shape.FillColour(), core::kWhite);
  // A left press that began on the swatch reports its release there, wherever it ends.
  Press(shape, Qt::LeftButton, {3, 3});
  Release(Container(), Qt::LeftButton, {170, 100});

  EXPECT_EQ(changes, 2);
  EXPECT_EQ(shape.FillColour(), core::Colour{0x0000AA});
  EXPECT_EQ(panel_presses, 0);
}

}  // namespace
