/*
 * Opens the panel's context menu by right click and by key, picks items by their visible text, and
 * checks what the choice does to readouts, captions, clipboard and language. A menu stays open
 * after RightClick until it is closed, and Item and Choose work on that open menu, so RightClick
 * comes before them and Choose closes it again. Snapshot records the panel's texts, the markers
 * and the frame, to show that opening and closing a menu leaves them alone.
 */
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include "panel/translation.h"
#include "tests/qt/app/form_fixture.h"
#include "qt/widgets/label.h"

namespace app_test {
namespace {

// Every readout's and coordinate's text, and every marker's place: what the menu must not touch.
struct Snapshot {
  // In the order in which Controls().All() lists the fields, so two snapshots compare field by
  // field.
  std::vector<std::string> texts;
  std::vector<core::Rect> markers;
  QImage frame;
  // Memberwise, and QImage compares its pixels, so one changed pixel makes two snapshots differ.
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class PanelMenuWindowTest : public MainWindowTest {
 protected:
  Snapshot Take() {
    Snapshot snapshot;
    for (const panel::PanelControl& control : Controls().All()) {
      if (auto* edit = dynamic_cast<qt::Edit*>(control.control)) {
        snapshot.texts.push_back(edit->Text());
      }
    }
    for (toolkit::PaintBox* box : {&Form().MarkerO(), &Form().MarkerA(), &Form().MarkerB()}) {
      snapshot.markers.push_back({box->Left, box->Top, box->Width, box->Height});
    }
    // Without copy() both snapshots could view the same live frame and compare equal whatever had
    // been repainted.
    snapshot.frame = Window().BackBuffer().copy();
    return snapshot;
  }
  // A right click as Qt reports it once the control under the pointer has had the press.
  bool RightClick(QWidget& control) {
    // The answer is only whether a menu is open now. One left open by an earlier click would also
    // give true, so it has to be closed first.
    const QPoint at = control.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control.mapToGlobal(at));
    QApplication::sendEvent(&control, &event);
    return MenuHost().OpenMenu() != nullptr;
  }
  // Needs an open menu. The top level is searched before the unit submenu, so a text found in both
  // gives the top-level item. An unknown text records a failure and yields the first item, because
  // a reference has to be returned.
  QAction& Item(const QString& text) {
    QMenu& menu = *MenuHost().OpenMenu();
    for (QMenu* m : {&menu, menu.findChild<QMenu*>(QStringLiteral("UnitMenu"))}) {
      for (QAction* action : m->actions()) {
        if (action->text() == text) return *action;
      }
    }
    ADD_FAILURE() << "no item " << text.toStdString();
    return *menu.actions().first();
  }
  void Choose(const QString& text) {
    // Triggering from code does not close the menu, hence the close that follows. Qt ignores a
    // trigger on a disabled action.
    Item(text).trigger();
    MenuHost().OpenMenu()->close();
  }
  // The held keys reach the window only through keyboard_, as the Qt event has no modifiers. They
  // are released before returning.
  void PressKey(Qt::Key key, std::initializer_list<platform::Key> held = {}) {
    keyboard_.Hold(held);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &Window(), key);
    keyboard_.Hold({});
  }
};

TEST_F(PanelMenuWindowTest, ARightClickOnThePanelOpensItOnATextFieldItDoesNot) {
  const Snapshot before = Take();
  for (const char* name : {"Label1", "Label5", "CheckBox1", "Panel1"}) {
    SCOPED_TRACE(name);
    QWidget* control = WidgetNamed(Controls(), name);
    ASSERT_TRUE(RightClick(*control));
    MenuHost().OpenMenu()->close();
    EXPECT_EQ(MenuHost().OpenMenu(), nullptr);
  }
  EXPECT_TRUE(Take() == before) << "opening and closing the menu changed the panel or the frame";
  EXPECT_FALSE(RightClick(Controls().Edit(core::Readout::DistanceOA)));
  // The text field may have put up a popup of its own, which must not stay over the window.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

TEST_F(PanelMenuWindowTest, TheMenuKeyAndShiftF10OpenItOutsideTextFields) {
  Controls().CheckBox(panel::Switch::StayOnTop).setFocus();
  PressKey(Qt::Key_Menu);
  ASSERT_NE(MenuHost().OpenMenu(), nullptr);
  MenuHost().OpenMenu()->close();
  PressKey(Qt::Key_F10, {platform::Key::Shift});
  ASSERT_NE(MenuHost().OpenMenu(), nullptr);
  MenuHost().OpenMenu()->close();
  // F10 without Shift must do nothing. The check means something only because the menu before it
  // was closed.
  PressKey(Qt::Key_F10);
  EXPECT_EQ(MenuHost().OpenMenu(), nullptr);
  Controls().Edit(core::Readout::DistanceOA).setFocus();
  // Asked directly, with the focus in a text field: even Shift+F10 is declined there.
  EXPECT_FALSE(MenuHost().OpenFromKey(toolkit::KeyCode::F10, true));
}

TEST_F(PanelMenuWindowTest, MillimetresAndInchesFollowTheMonitorsSizeAndShowTheUnit) {
  // No size reported: both are disabled, and choosing them changes nothing.
  ASSERT_TRUE(RightClick(Controls().Container()));
  EXPECT_FALSE(Item("ミリメートル").isEnabled());
  EXPECT_FALSE(Item("インチ").isEnabled());
  MenuHost().OpenMenu()->close();
  // The call refuses by itself as well, not only through the disabled item.
  EXPECT_FALSE(Form().ChooseDistanceUnit(units::DistanceUnit::Millimetres));

  // 800 x 600 pixels on 211.67 x 158.75 mm: 96 pixels an inch.
  monitor_.SetPhysicalSize(core::MonitorSize{800 * 25.4 / 96, 600 * 25.4 / 96, 800, 600});
  ASSERT_TRUE(RightClick(Controls().Container()));
  EXPECT_TRUE(Item("ミリメートル").isEnabled());
  Choose("インチ");
  // OA is 191 pixels: 191 / 96 inches.
  EXPECT_EQ(Text(core::Readout::DistanceOA), "1.98958333333333");
  // 1.9896 shown whole is 2. OB is 152 pixels, and 152 / 96 = 1.5833.
  EXPECT_EQ(Text(core::Readout::WholeDistanceOA), "2");
  EXPECT_EQ(Text(core::Readout::DistanceOB), "1.58333333333333");
  // Only distances are converted: the angle stays in degrees and A's y stays the pixel 15.
  EXPECT_EQ(Text(core::Readout::Angle), "90");
  EXPECT_EQ(Text({core::MarkerId::A, core::Axis::Y}), "15");
  for (int row = 0; row < 3; ++row) {
    EXPECT_TRUE(UnitCaption(row).isVisible());
    EXPECT_EQ(UnitCaption(row).text(), "in");
    EXPECT_LE(UnitCaption(row).geometry().right(), Controls().Container().width());
    EXPECT_FALSE(UnitCaption(row).geometry().intersects(
        Controls().Edit(core::Readout::DistanceOA).geometry()));
  }
  EXPECT_TRUE(Controls().Edit(core::Readout::DistanceOB).accessibleDescription().contains("in"));

  ASSERT_TRUE(RightClick(Controls().Container()));
  Choose("ピクセル");
  EXPECT_EQ(Text(core::Readout::DistanceOA), "191");
  EXPECT_FALSE(UnitCaption(0).isVisible());
  // Back in pixels, the caption is hidden, the field covers x 88 to 171 and its description is
  // empty.
  EXPECT_EQ(Controls().Edit(core::Readout::DistanceOA).geometry(), QRect(88, 118, 84, 15));
  EXPECT_EQ(Controls().Edit(core::Readout::DistanceOA).accessibleDescription(), "");
}

TEST_F(PanelMenuWindowTest, TheCopiedTextNamesTheUnitAfterEachDistance) {
  // Half a millimetre a pixel: OA is 191 * 0.5 = 95.5, shown whole as 96, and OB is 152 * 0.5 =
  // 76. AB is the square root of 152² + 191², about 244.1 pixels, so 122.05 mm. Coordinates stay
  // in pixels and carry no unit.
  Form().UseScale(units::UniformScale("mm", 0.5, 1));
  PressKey(Qt::Key_C, {platform::Key::Control, platform::Key::Shift});
  const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
  EXPECT_EQ(lines[2], "座標O\t407\t206");
  EXPECT_EQ(lines[5], "距離OA\t96 mm\t95.5 mm");
  EXPECT_EQ(lines[6], "距離OB\t76 mm\t76 mm");
  EXPECT_EQ(lines[7], "距離AB\t122 mm\t122.050194592225 mm");
}

TEST_F(PanelMenuWindowTest, CalibrationIsDisabledWhileOAndACoincide) {
  // The markers are moved directly, with no event, so the menu state has to be worked out from
  // their places when asked. At zero distance there is no length to calibrate by; one pixel is
  // enough.
  Form().MarkerA().Left = Form().MarkerO().Left;
  Form().MarkerA().Top = Form().MarkerO().Top;
  EXPECT_FALSE(Form().MenuState().can_calibrate);
  Form().MarkerA().Left += 1;
  EXPECT_TRUE(Form().MenuState().can_calibrate);
}

TEST_F(PanelMenuWindowTest, TheLanguageItemSwitchesEveryTextAndBack) {
  ASSERT_TRUE(RightClick(Controls().Container()));
  Choose("English");
  // The same label is read again after the switch back, so a language change must rewrite the
  // captions in place and keep the widgets.
  auto* label = static_cast<qt::Label*>(WidgetNamed(Controls(), "Label5"));
  EXPECT_EQ(label->Caption(), "OA");
  EXPECT_EQ(Text(core::Readout::DistanceOA), "191");
  ASSERT_TRUE(RightClick(Controls().Container()));
  EXPECT_TRUE(Item("Copy readouts").isEnabled());
  Choose("日本語");
  EXPECT_EQ(label->Caption(), "距離OA");
  // The language is read from a free function and not from the form. The test ends on Japanese,
  // which the other tests here expect in their texts.
  EXPECT_EQ(i18n::CurrentLanguage(), core::Language::Japanese);
}

}  // namespace
}  // namespace app_test
