/*
 * Drives the main window by clicking its controls and checks the outcome in painted pixels,
 * control texts and the calls recorded by the scripted dialogs and window services. Answers for a
 * dialog are queued before the click, because the dialog takes its answer while the click is being
 * handled. The recorded calls build up within a test, so later checks index past the earlier ones.
 */
#include "tests/qt/app/form_fixture.h"

namespace app_test {
namespace {

using Kind = platform::ScriptedDialogs::Kind;

class CommandsTest : public MainWindowTest {
 protected:
  // Red pixels on the circumcircle of the start triangle: centre (331, 110.5), radius ~122.05.
  [[nodiscard]] bool CircumcircleDrawn() {
    // The circle's rightmost point is at 331 + 122.05, about x = 453, level with the centre at y =
    // 110.5. The small box around it leaves room for rounding when the curve is drawn.
    for (int x = 448; x <= 456; ++x) {
      for (int y = 105; y <= 116; ++y) {
        if (PixelAt(x, y) == core::kRed) return true;
      }
    }
    return false;
  }
};

TEST_F(CommandsTest, FoldButtonUnfoldsAndFoldsWithCentreFiguresFollowing) {
  // The mark is set while the panel is folded, and the circle appears only after unfolding:
  // drawing it takes both the mark and the open panel.
  Click(Controls().CheckBox(panel::Switch::Circumcentre));
  EXPECT_FALSE(CircumcircleDrawn()) << "folded: no centre figure";
  Click(Controls().FoldButton());
  EXPECT_EQ(Controls().FoldButton().Caption(), "▲");
  EXPECT_EQ(Controls().Container().height(), 560);
  EXPECT_TRUE(CircumcircleDrawn());
  // The field shows its designed label text with the value appended.
  EXPECT_EQ(Text(core::Readout::CircumcentreX), "外心座標x331");
  EXPECT_EQ(Text(core::Readout::CircumcentreY), "外心座標y110.5");
  Click(Controls().FoldButton());
  EXPECT_EQ(Controls().FoldButton().Caption(), "▼");
  EXPECT_EQ(Controls().Container().height(), 235);
  EXPECT_FALSE(CircumcircleDrawn());
  EXPECT_EQ(Text(core::Readout::CircumcentreX), "外心座標x331") << "folding keeps the centre texts";
}

TEST_F(CommandsTest, DisplayBoxesRepaintAtOnceWithAnyButton) {
  // Unfolds first, since centre figures are not drawn while the panel is folded.
  Click(Controls().FoldButton());
  Click(Controls().CheckBox(panel::Switch::Circumcentre));
  EXPECT_TRUE(CircumcircleDrawn());
  // Runs the handler, mark unchanged.
  Click(Controls().CheckBox(panel::Switch::Circumcentre), Qt::RightButton);
  EXPECT_TRUE(Controls().CheckBox(panel::Switch::Circumcentre).Checked());
  EXPECT_TRUE(CircumcircleDrawn());
  Click(Controls().CheckBox(panel::Switch::Circumcentre));
  EXPECT_FALSE(CircumcircleDrawn());
}

TEST_F(CommandsTest, AbLineSwitchDrawsTheDiagonalInLineColour) {
  // The spot shows the background colour beforehand, so sky blue found there later comes from the
  // switch.
  EXPECT_EQ(PixelAt(331, 110), core::kFuchsia);
  Click(Controls().CheckBox(panel::Switch::LineAB));
  bool found = false;
  // Scans 12 rows of one column, as the exact row the slanted line takes at x = 331 depends on how
  // it is rasterised.
  for (int y = 105; y <= 116; ++y) found = found || PixelAt(331, y) == core::kSkyBlue;
  EXPECT_TRUE(found);
}

TEST_F(CommandsTest, StayOnTopFollowsTheMarkOnEveryMouseRelease) {
  // Drops calls recorded during start-up, so the count of one belongs to the click below. The box
  // starts marked, hence the first click turns staying on top off.
  windows_.stay_on_top_calls.clear();
  Click(Controls().CheckBox(panel::Switch::StayOnTop));
  ASSERT_EQ(windows_.stay_on_top_calls.size(), 1u);
  EXPECT_FALSE(windows_.stay_on_top_calls.back().on_top);
  EXPECT_FALSE(Window().StayOnTop());
  Click(Controls().CheckBox(panel::Switch::StayOnTop));
  EXPECT_TRUE(windows_.stay_on_top_calls.back().on_top);
  EXPECT_TRUE(Window().StayOnTop());
}

TEST_F(CommandsTest, CloseButtonThenCancelLeavesEverythingAsItWas) {
  const int panel_left = Controls().Container().x();
  // A refused confirmation must leave the window, panel position, marker and drawing untouched;
  // the checks below sample one of each.
  dialogs_.QueueConfirm(false);
  Click(Controls().CloseButton());
  ASSERT_EQ(dialogs_.calls().size(), 1u);
  EXPECT_EQ(dialogs_.calls()[0].kind, Kind::ConfirmClose);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_EQ(Controls().Container().x(), panel_left);
  EXPECT_EQ(Form().MarkerA().Top, 8);
  EXPECT_EQ(PixelAt(407, 100), core::kRed);
}

TEST_F(CommandsTest, CloseRequestWithOkClosesTheWindow) {
  dialogs_.QueueConfirm(true);
  Window().RequestClose();
  // Lets events posted by the close request run before visibility is checked.
  QApplication::processEvents();
  EXPECT_FALSE(Window().isVisible());
}

TEST_F(CommandsTest, HelpShowsTheUsageTextWithTheVersionReadAfresh) {
  Click(Controls().HelpButton());
  ASSERT_EQ(dialogs_.calls().size(), 1u);
  EXPECT_EQ(dialogs_.calls()[0].kind, Kind::Message);
  EXPECT_EQ(dialogs_.calls()[0].caption, "Vantor");
  // rfind with position 0 can match only at the start, so this is a prefix test. The line break is
  // expected as \n\r, in that order.
  EXPECT_EQ(dialogs_.calls()[0].text.rfind("Vantor V1.0.0.1   (Orbimeter)\n\r---", 0), 0u);
  // Changing the resource between two clicks shows that the text is not cached.
  version_.resource->string_blocks["041103A4"]["FileVersion"] = "2.0.0.0";
  Click(Controls().HelpButton());
  EXPECT_EQ(dialogs_.calls()[1].text.rfind("Vantor V2.0.0.0", 0), 0u);
}

// A failing handler is reported once in the error box, and the program carries on. The message
// ends in ")", which sorts before ".", so the box adds no full stop.
TEST_F(CommandsTest, HelpWithoutVersionInformationReportsTheAssertionAndCarriesOn) {
  version_.resource.reset();
  Click(Controls().HelpButton());
  ASSERT_EQ(dialogs_.calls().size(), 1u);
  EXPECT_EQ(dialogs_.calls()[0].kind, Kind::Error);
  EXPECT_EQ(dialogs_.calls()[0].caption, "Vantor");
  EXPECT_EQ(dialogs_.calls()[0].text, "アサートの? (Unit1, 129 行)");
  // Restores the full resource before removing one block, so the second failure is due to the
  // missing block alone. It reports 132 where the missing resource gave 129, which tells the two
  // checks apart.
  version_.resource = ShippedVersion();
  version_.resource->string_blocks.erase("041103A4");
  Click(Controls().HelpButton());
  EXPECT_EQ(dialogs_.calls()[1].text, "アサートの? (Unit1, 132 行)");
  version_.resource = ShippedVersion();
  Click(Controls().HelpButton());
  // With the resource back, help works again, so the two failures left nothing behind.
  EXPECT_EQ(dialogs_.calls()[2].kind, Kind::Message);
}

TEST_F(CommandsTest, SwatchTakesTheChosenColourMovedOffTheKeyAndRepaints) {
  dialogs_.QueueColour(core::kFuchsia);
  Click(Controls().ColourSwatch(panel::Swatch::Axis));
  // The chosen 0xFF00FF equals the key colour, so each channel moves one step inwards, to
  // 0xFE01FE.
  EXPECT_EQ(Controls().ColourSwatch(panel::Swatch::Axis).FillColour(), 0xFE01FEu);
  EXPECT_EQ(PixelAt(407, 100), 0xFE01FEu);
  // No colour stands for a cancelled dialog, after which the line swatch must keep its sky blue.
  dialogs_.QueueColour(std::nullopt);
  Click(Controls().ColourSwatch(panel::Swatch::Line), Qt::RightButton);
  ASSERT_EQ(dialogs_.calls().size(), 2u);
  EXPECT_EQ(dialogs_.calls()[0].initial, core::kBlack);
  // The second dialog opens with the colour picked in the first, before its adjustment, and not
  // with the fill of the clicked swatch.
  EXPECT_EQ(dialogs_.calls()[1].initial, core::kFuchsia);
  EXPECT_EQ(Controls().ColourSwatch(panel::Swatch::Line).FillColour(), core::kSkyBlue);
}

}  // namespace
}  // namespace app_test
