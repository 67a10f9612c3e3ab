/*
 * Sends mouse, key and typing events to the whole window and checks that markers, readouts, hints,
 * selection, clipboard and panel position follow. Markers start with O at (407, 206), A at (407,
 * 15) and B at (255, 206), and a marker's Left and Top lie 7 pixels before its centre, which
 * explains most expected numbers. Key state is kept twice, in keyboard_ and in the Qt events, so
 * tests change both together.
 */
#include "tests/qt/app/form_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace app_test {
namespace {

class PointerAndKeysTest : public MainWindowTest {
 protected:

  // Key events go where the keyboard focus is, as on a real display.
  QWidget* KeyTarget() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : &Window();
  }

  // Gives one step. keyboard_ changes before each Qt event, so a handler that looks at it finds
  // the key down on the press and up on the release. Other keys held there, such as Shift, stay
  // held.
  void PressArrow(platform::Key key, Qt::Key qt_key) {
    keyboard_.Press(key);
    QTest::keyPress(KeyTarget(), qt_key);
    keyboard_.Release(key);
    QTest::keyRelease(KeyTarget(), qt_key);
  }
};

TEST_F(PointerAndKeysTest, DraggingMarkerAMovesItRefreshesReadoutsAndSelectsIt) {
  // A's centre. Since the press has no offset from it, the last move to (500, 100) gives Left 493
  // and Top 93.
  QTest::mousePress(&Window(), Qt::LeftButton, Qt::NoModifier, QPoint(407, 15));
  EXPECT_TRUE(Form().State().Moving);
  QTest::mouseMove(&Window(), QPoint(450, 60));
  QTest::mouseMove(&Window(), QPoint(500, 100));
  EXPECT_EQ(Form().MarkerA().Left, 493);
  EXPECT_EQ(Form().MarkerA().Top, 93);
  EXPECT_EQ(Text({core::MarkerId::A, core::Axis::X}), "500");
  EXPECT_EQ(Text({core::MarkerId::A, core::Axis::Y}), "100");
  // A drag refreshes the hint as well, which typing a coordinate does not do.
  EXPECT_EQ(Form().MarkerA().Hint, "(500,100)");
  QTest::mouseRelease(&Window(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 100));
  EXPECT_FALSE(Form().State().Moving);
  EXPECT_EQ(Form().State().Selected, core::MarkerId::A);
  EXPECT_EQ(PixelAt(494, 94), core::kLime) << "the released marker is filled lime";
  EXPECT_EQ(PixelAt(407, 15), core::kFuchsia) << "nothing is left where A was";
}

TEST_F(PointerAndKeysTest, KeyPixelsOfAMarkerDoNotCatchThePointer) {
  // A's square starts at (400, 8), so this point lies inside it but off the drawn cross. The press
  // must pass through and leave no marker selected.
  QTest::mousePress(&Window(), Qt::LeftButton, Qt::NoModifier, QPoint(402, 10));
  EXPECT_FALSE(Form().State().Moving);
  QTest::mouseRelease(&Window(), Qt::LeftButton, Qt::NoModifier, QPoint(402, 10));
  EXPECT_EQ(Form().State().Selected, std::nullopt);
}

TEST_F(PointerAndKeysTest, RightClickSelectsWithoutDraggingAndArrowsThenNudge) {
  QTest::mouseClick(&Window(), Qt::RightButton, Qt::NoModifier, QPoint(255, 206));
  EXPECT_EQ(Form().State().Selected, core::MarkerId::B);
  EXPECT_EQ(Form().MarkerB().Left, 248);
  PressArrow(platform::Key::Right, Qt::Key_Right);
  PressArrow(platform::Key::Right, Qt::Key_Right);
  PressArrow(platform::Key::Up, Qt::Key_Up);
  // B starts at Left 248 and Top 199. Two steps right and one up give 250 and 198, and the fields
  // show the centre, 257 and 205.
  EXPECT_EQ(Form().MarkerB().Left, 250);
  EXPECT_EQ(Form().MarkerB().Top, 198);
  EXPECT_EQ(Text({core::MarkerId::B, core::Axis::X}), "257");
  EXPECT_EQ(Text({core::MarkerId::B, core::Axis::Y}), "205");
  EXPECT_FALSE(Form().State().Moving);
}

TEST_F(PointerAndKeysTest, CtrlShiftCCopiesEveryReadoutAsShownAndChangesNothingElse) {
  QTest::mousePress(&Window(), Qt::LeftButton, Qt::NoModifier, QPoint(407, 15));
  // From O, A now lies 100 right and 100 up while B lies straight left, so the angle is 135 and OA
  // is 100 times the square root of 2. AB spans 252 by 100 pixels, hence 271.116.
  QTest::mouseMove(&Window(), QPoint(507, 106));
  QTest::mouseRelease(&Window(), Qt::LeftButton, Qt::NoModifier, QPoint(507, 106));
  // A copy: the back buffer views the frame, which a repaint would change under it.
  const QImage before = Window().BackBuffer().copy();
  const std::string o_x = Text({core::MarkerId::O, core::Axis::X});
  keyboard_.Press(platform::Key::Control);
  keyboard_.Press(platform::Key::Shift);
  QTest::keyClick(KeyTarget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  keyboard_.Release(platform::Key::Shift);
  keyboard_.Release(platform::Key::Control);
  // Angles and distances have a whole and an exact column; coordinates have x and y. Fields are
  // split by tabs, and each line ends with a newline, the last one too.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "角度\t135\t135\n"
            "360-角度\t225\t225\n"
            "座標O\t407\t206\n"
            "座標A\t507\t106\n"
            "座標B\t255\t206\n"
            "距離OA\t141\t141.42135623731\n"
            "距離OB\t152\t152\n"
            "距離AB\t271\t271.116211245289\n");
  EXPECT_EQ(Window().BackBuffer(), before) << "nothing moves and nothing is repainted";
  EXPECT_EQ(Text({core::MarkerId::O, core::Axis::X}), o_x);

  // Unfolded, the centre fields follow, one line each, as they read.
  Click(Controls().FoldButton());
  // Emptied first, so that the text read below can only come from the second copy.
  QGuiApplication::clipboard()->clear();
  keyboard_.Press(platform::Key::Control);
  keyboard_.Press(platform::Key::Shift);
  QTest::keyClick(KeyTarget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  keyboard_.Release(platform::Key::Shift);
  keyboard_.Release(platform::Key::Control);
  // The final newline would otherwise add an empty entry and upset the count of 22.
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 8 + 14);
  // The line must open with this caption and go on with whatever the field shows after a prefix of
  // equal length. The length is counted in bytes, as the text is a std::string.
  EXPECT_EQ(lines[8].toStdString(),
            "重心座標x" + Text(core::Readout::CentroidX).substr(std::string("重心座標x").size()));
  EXPECT_EQ(lines[21].toStdString(), Text(core::Readout::ExcentreCY));

  // C alone, or with only one modifier, copies nothing.
  QGuiApplication::clipboard()->clear();
  keyboard_.Press(platform::Key::Control);
  QTest::keyClick(KeyTarget(), Qt::Key_C, Qt::ControlModifier);
  keyboard_.Release(platform::Key::Control);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(PointerAndKeysTest, ShiftArrowMovesAllThreeMarkers) {
  // The click selects O, yet the step below must move A and B by the same pixel as well.
  QTest::mouseClick(&Window(), Qt::LeftButton, Qt::NoModifier, QPoint(407, 206));
  // Held around the whole of PressArrow, which lets go only of the arrow.
  keyboard_.Press(platform::Key::Shift);
  PressArrow(platform::Key::Down, Qt::Key_Down);
  keyboard_.Release(platform::Key::Shift);
  EXPECT_EQ(Form().MarkerO().Top, 200);
  EXPECT_EQ(Form().MarkerA().Top, 9);
  EXPECT_EQ(Form().MarkerB().Top, 200);
}

TEST_F(PointerAndKeysTest, TypingACoordinateMovesTheMarkerAndLeavesMeasureReadouts) {
  qt::Edit& field = Controls().Edit({core::MarkerId::A, core::Axis::X});
  field.setFocus();
  field.selectAll();
  // The first digit replaces the selected text. Keys arrive one by one, so the field passes
  // through 5 and 50; only the final 500 is checked, and it gives Left 500 - 7 = 493.
  QTest::keyClicks(&field, "500");
  EXPECT_EQ(Form().MarkerA().Left, 493);
  EXPECT_EQ(Text({core::MarkerId::A, core::Axis::X}), "500");
  EXPECT_EQ(Text(core::Readout::Angle), "90")
      << "measure readouts wait for the next drag or arrow step";
  // Still the text from before the edit, although the marker has moved.
  EXPECT_EQ(Form().MarkerA().Hint, "(407,15)");
  field.selectAll();
  QTest::keyClick(&field, Qt::Key_Delete);
  EXPECT_EQ(Form().MarkerA().Left, 3) << "an empty field places the centre at 10";
}

TEST_F(PointerAndKeysTest, ArrowWhileEditingACoordinateRewritesTheField) {
  // Selects A without moving it, so Top is still 8 when the arrow comes.
  QTest::mouseClick(&Window(), Qt::LeftButton, Qt::NoModifier, QPoint(407, 15));
  qt::Edit& field = Controls().Edit({core::MarkerId::A, core::Axis::Y});
  field.setFocus();
  // The key goes to the focused field but must reach the marker all the same: Top becomes 9 and
  // the field goes from 15 to 16.
  PressArrow(platform::Key::Down, Qt::Key_Down);
  EXPECT_EQ(Form().MarkerA().Top, 9);
  EXPECT_EQ(Text({core::MarkerId::A, core::Axis::Y}), "16");
}

TEST_F(PointerAndKeysTest, PanelDraggedByItsBackgroundIsPulledBackOnRelease) {
  qt::BevelPanel& panel = Controls().Container();
  QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
  // The pointer goes 40 left and 2 down, taking the panel from (8, 8) to (-32, 10). It may hang
  // outside the window while the button is down; the release brings x back to 0 and leaves y
  // alone, since 10 is within the window.
  QTest::mouseMove(&panel, QPoint(60, 12));
  EXPECT_EQ(panel.x(), -32);
  EXPECT_EQ(panel.y(), 10);
  QTest::mouseRelease(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(60, 12));
  EXPECT_EQ(panel.x(), 0);
  EXPECT_EQ(panel.y(), 10);
  EXPECT_FALSE(Form().State().Moving);
}

TEST_F(PointerAndKeysTest, PressOnALabelDoesNotDragThePanel) {
  QWidget* label = WidgetNamed(Controls(), "Label1");
  QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  // Checked while the button is still down, as a release would end a drag and hide it.
  EXPECT_FALSE(Form().State().Moving);
  QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
}

}  // namespace
}  // namespace app_test
