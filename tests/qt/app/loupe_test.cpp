/*
 * Sends simulated mouse and key events to the offscreen window and checks the magnifier shown
 * beside a moving marker: whether it is on, whether it shows, where it sits and which pixels it
 * draws. TurnOn sends the shortcut; DragATo presses on A and leaves the button down, so the loupe
 * can be examined in mid-drag, and the test itself releases. The magnified pixels come from a fake
 * screen with a known pattern, so expected colours can be computed from positions.
 */
#include "loupe/loupe_figure.h"
#include "tests/qt/app/form_fixture.h"

namespace app_test {
namespace {

class LoupeTest : public MainWindowTest {
 protected:
  // The base must run first, because it creates the form that takes the reader. TearDown destroys
  // the form before screen_ goes, so the pointer it was given does not dangle.
  void SetUp() override {
    MainWindowTest::SetUp();
    Form().SetScreenReader(&screen_);
  }
  // The Qt event for L carries no modifiers: Ctrl and Shift are seen only through keyboard_. They
  // are let go at the end, or a later arrow key would count as one pressed with Shift.
  void TurnOn() {
    keyboard_.Hold({platform::Key::Control, platform::Key::Shift});
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &Window(), Qt::Key_L);
    keyboard_.Hold({});
  }
  // Drags A by its centre to `to` and holds it there.
  void DragATo(QPoint to) {
    // Taken from A's present place, so drags can follow one another. Pressing 7 pixels in, on the
    // centre, leaves no offset: the centre ends exactly at `to`.
    const QPoint from(Form().MarkerA().Left + 7, Form().MarkerA().Top + 7);
    QTest::mousePress(&Window(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(&Window(), to);
  }

  doubles::FakeScreenReader screen_;
};

TEST_F(LoupeTest, OffAtStartAndShownOnlyWhileAMarkerMoves) {
  DragATo({300, 300});
  EXPECT_FALSE(Form().TheLoupe().Showing());
  // While the loupe is off, a drag must not read the screen at all.
  EXPECT_EQ(screen_.reads, 0);
  QTest::mouseRelease(&Window(), Qt::LeftButton, Qt::NoModifier, {300, 300});
  TurnOn();
  EXPECT_TRUE(Form().TheLoupe().On());
  EXPECT_FALSE(Form().TheLoupe().Showing()) << "turning it on moves nothing";
  DragATo({320, 310});
  EXPECT_TRUE(Form().TheLoupe().Showing());
  QTest::mouseRelease(&Window(), Qt::LeftButton, Qt::NoModifier, {320, 310});
  Form().TheLoupe().Hide();
  EXPECT_FALSE(Form().TheLoupe().Showing());
  EXPECT_EQ(PixelAt(Form().TheLoupe().Layout().place.x + 4, Form().TheLoupe().Layout().place.y + 4),
            core::kFuchsia)
      << "nothing is left where the loupe was";
}

// The 21 x 21 pixels around A's centre, 8 x 8 each, with a grid line between them and the centre
// pixel outlined, beside A and off its square.
TEST_F(LoupeTest, ShowsThePixelsAroundTheCentreMagnifiedWithGridAndOutline) {
  TurnOn();
  DragATo({300, 300});
  const loupe::LoupeLayout& layout = Form().TheLoupe().Layout();
  EXPECT_EQ(layout.source, (core::Rect{290, 290, 21, 21}));
  // The source ends at 290 + 21 = 311; a gap of 4 puts the loupe at 315. Its side is 21 * 8 = 168.
  EXPECT_EQ(layout.place, (core::Rect{315, 315, 168, 168}));
  const int left = layout.place.x;
  const int top = layout.place.y;
  for (int j = 0; j < 21; ++j) {
    for (int i = 0; i < 21; ++i) {
      SCOPED_TRACE(testing::Message() << "block " << i << "," << j);
      const core::Colour expected = doubles::FakeScreenReader::PatternAt(290 + i, 290 + j);
      // Every pixel of the block but its grid line, and away from the centre's outline.
      if (i == 10 || j == 10 || i == 11 || j == 11) continue;
      for (int y = 1; y < 8; ++y) {
        for (int x = 1; x < 8; ++x) {
          ASSERT_EQ(PixelAt(left + i * 8 + x, top + j * 8 + y), expected);
        }
      }
    }
  }
  for (int k = 1; k < 21; ++k) {
    EXPECT_EQ(PixelAt(left + k * 8, top + 3), loupe::kLoupeGridColour) << k;
    EXPECT_EQ(PixelAt(left + 3, top + k * 8), loupe::kLoupeGridColour) << k;
  }
  // Block 10 starts at offset 80, and its outline closes on the first lines of block 11 at 88.
  // That is why the rows and columns of both blocks are skipped above.
  for (int d = 0; d <= 8; ++d) {
    EXPECT_EQ(PixelAt(left + 80 + d, top + 80), loupe::kLoupeCentreColour);
    EXPECT_EQ(PixelAt(left + 80 + d, top + 88), loupe::kLoupeCentreColour);
    EXPECT_EQ(PixelAt(left + 80, top + 80 + d), loupe::kLoupeCentreColour);
    EXPECT_EQ(PixelAt(left + 88, top + 80 + d), loupe::kLoupeCentreColour);
  }
  EXPECT_EQ(PixelAt(left + 84, top + 84), doubles::FakeScreenReader::PatternAt(300, 300));
  QTest::mouseRelease(&Window(), Qt::LeftButton, Qt::NoModifier, {300, 300});
}

TEST_F(LoupeTest, FlipsAtEachEdgeAndNeverCoversTheMarker) {
  TurnOn();
  // Right of 700 the loupe would end at 715 + 168 = 883, past the 800-pixel monitor, so it goes to
  // the left, at 518. Below 550 it would end at 733, past 600, so it goes above, at 368. Near the
  // corner both flip; at (10, 10) neither does.
  const struct {
    QPoint to;
    QPoint place;
  } cases[] = {
      {{700, 300}, {700 - 10 - 4 - 168, 315}},
      {{300, 550}, {315, 550 - 10 - 4 - 168}},
      {{790, 590}, {790 - 182, 590 - 182}},
      {{10, 10}, {25, 25}},
  };
  for (const auto& c : cases) {
    DragATo(c.to);
    const core::Rect place = Form().TheLoupe().Layout().place;
    EXPECT_EQ(QPoint(place.x, place.y), c.place);
    const QRect marker(Form().MarkerA().Left, Form().MarkerA().Top, 14, 14);
    EXPECT_FALSE(QRect(place.x, place.y, place.width, place.height).intersects(marker));
    QTest::mouseRelease(&Window(), Qt::LeftButton, Qt::NoModifier, c.to);
  }
}

TEST_F(LoupeTest, ArrowKeysMoveItWithTheSelectedMarker) {
  TurnOn();
  QTest::mouseClick(&Window(), Qt::LeftButton, Qt::NoModifier, QPoint(255, 206));
  ASSERT_EQ(Form().State().Selected, core::MarkerId::B);
  keyboard_.Hold({platform::Key::Right});
  QWidget* focus = QApplication::focusWidget();
  QWidget* target = focus != nullptr ? focus : &Window();
  QTest::keyPress(target, Qt::Key_Right);
  // The key goes up in keyboard_ before the release event is sent. The loupe is still expected to
  // show after that release.
  keyboard_.Hold({});
  QTest::keyRelease(target, Qt::Key_Right);
  EXPECT_TRUE(Form().TheLoupe().Showing());
  // One step right takes B's centre from (255, 206) to (256, 206), and the source starts 10 before
  // it on both axes.
  EXPECT_EQ(Form().TheLoupe().Layout().source, (core::Rect{246, 196, 21, 21}));
}

TEST_F(LoupeTest, DraggingThePanelShowsNone) {
  TurnOn();
  // A marker is selected first, so the panel drag happens while there is one the loupe could
  // wrongly follow.
  QTest::mouseClick(&Window(), Qt::LeftButton, Qt::NoModifier, QPoint(255, 206));
  ASSERT_EQ(Form().State().Selected, core::MarkerId::B);
  QWidget& panel = Controls().Container();
  QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
  QTest::mouseMove(&panel, QPoint(90, 40));
  QTest::mouseMove(&panel, QPoint(120, 60));
  QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(120, 60));
  EXPECT_FALSE(Form().TheLoupe().Showing());
}

TEST_F(LoupeTest, AScreenThatCannotBeReadDisablesIt) {
  screen_.refusal = platform::ScreenReader::Refusal::Wayland;
  Form().SetScreenReader(&screen_);
  TurnOn();
  EXPECT_FALSE(Form().TheLoupe().On());
  const panel::PanelMenuState state = Form().MenuState();
  EXPECT_NE(state.loupe_missing.find("Wayland"), std::string::npos);
  // A null reader is accepted too, and the menu must still give a reason.
  Form().SetScreenReader(nullptr);
  EXPECT_FALSE(Form().MenuState().loupe_missing.empty());
}

}  // namespace
}  // namespace app_test
