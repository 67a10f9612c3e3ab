/*
 * Checks how a colour picked in the dialog becomes a swatch's fill, and which mouse events open
 * the dialog. Scripted dialogs hand out queued answers in order and log the colour each call
 * preselected. A ColourDialogState carries the last accepted colour from one call to the next, so
 * the order of the calls matters.
 */
#include "panel/colour_swatches.h"

#include <gtest/gtest.h>

#include "tests/panel/panel_fixture.h"
#include "tests/doubles/scripted_dialogs.h"

namespace {

using toolkit::Color;
using Kind = toolkit::ScriptedDialogs::Kind;

// Only 0xFF00FF changes, to 0xFE01FE. Colours that differ from it in a single channel stay as they
// are, and so does 0xFE01FE, so storing a stored colour again does not shift it further.
TEST(ColourSwatchesTest, OnlyTheKeyItselfIsMovedOffTheKey) {
  const struct {
    Color chosen;
    Color stored;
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
  toolkit::ScriptedDialogs dialogs;
  // One state serves all three swatches, so the colour accepted for shape1 is what the dialog
  // preselects for shape2.
  panel::ColourDialogState state;
  toolkit::Shape& shape1 = controls_.Shape(panel::Swatch::Line);
  toolkit::Shape& shape2 = controls_.Shape(panel::Swatch::Cross);
  toolkit::Shape& shape3 = controls_.Shape(panel::Swatch::Axis);
  shape3.SetFillColor(toolkit::kRed);
  dialogs.QueueColor(0x123456);
  dialogs.QueueColor(toolkit::kFuchsia);
  // An empty answer stands for a cancelled dialog: the call returns false, and shape3 keeps the
  // red it was given above.
  dialogs.QueueColor(std::nullopt);
  dialogs.QueueColor(toolkit::kFuchsia);

  EXPECT_TRUE(panel::RunShapeMUp(dialogs, state, shape1));
  EXPECT_TRUE(panel::RunShapeMUp(dialogs, state, shape2));
  EXPECT_FALSE(panel::RunShapeMUp(dialogs, state, shape3));  // cancelled
  EXPECT_TRUE(panel::RunShapeMUp(dialogs, state, shape1));

  ASSERT_EQ(dialogs.calls().size(), 4u);
  EXPECT_EQ(dialogs.calls()[0].initial, toolkit::kBlack);
  EXPECT_EQ(dialogs.calls()[1].initial, Color{0x123456});
  EXPECT_EQ(dialogs.calls()[2].initial, toolkit::kFuchsia);  // kept as chosen, not as stored
  EXPECT_EQ(dialogs.calls()[3].initial, toolkit::kFuchsia);  // a cancel leaves it
  EXPECT_EQ(shape1.FillColor(), Color{0xFE01FE});
  EXPECT_EQ(shape2.FillColor(), Color{0xFE01FE});
  EXPECT_EQ(shape3.FillColor(), toolkit::kRed);
}

TEST_F(ColourSwatchDialogTest, ReleaseOfAnyButtonOnASwatchOpensTheDialog) {
  toolkit::ScriptedDialogs dialogs;
  panel::ColourDialogState state;
  int changes = 0;
  toolkit::Shape& shape = controls_.Shape(panel::Swatch::Cross);
  shape.OnMouseUp = [&](toolkit::Component& sender, toolkit::MouseButton, int, int) {
    // The handler receives a plain Component. The reference cast throws std::bad_cast if the
    // sender is not a Shape.
    if (panel::RunShapeMUp(dialogs, state, dynamic_cast<toolkit::Shape&>(sender))) ++changes;
  };
  // Counts presses that reach the panel beneath the swatch. It must stay at 0, so the swatch keeps
  // its presses to itself.
  int panel_presses = 0;
  Panel1().OnMouseDown = [&](toolkit::Component&, toolkit::MouseButton, int, int) {
    ++panel_presses;
  };
  dialogs.QueueColor(toolkit::kWhite);
  dialogs.QueueColor(0x0000AA);

  Click(shape, Qt::RightButton, {3, 3});
  EXPECT_EQ(shape.FillColor(), toolkit::kWhite);
  // A left press that began on the swatch reports its release there, wherever it ends.
  Press(shape, Qt::LeftButton, {3, 3});
  Release(Panel1(), Qt::LeftButton, {170, 100});

  EXPECT_EQ(changes, 2);
  EXPECT_EQ(shape.FillColor(), Color{0x0000AA});
  EXPECT_EQ(panel_presses, 0);
}

}  // namespace
