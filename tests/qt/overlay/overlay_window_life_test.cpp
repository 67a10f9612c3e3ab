#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "tests/qt/overlay/overlay_window_fixture.h"

namespace qt {
namespace {

// The window's life: keys seen first, closing, staying on top and following the monitor.

TEST_F(OverlayWindowTest, KeyPreviewSeesEachKeyOnceBeforeTheFocusedWidget) {
  auto* edit = new QLineEdit(form.get());
  auto* check = new QCheckBox(form.get());
  edit->show();
  check->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  edit->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  std::vector<std::string> keys;
  form->OnKeyDown = [&](toolkit::KeyCode key) {
    // The preview runs before the edit sees the key.
    keys.push_back("down " + std::to_string(static_cast<int>(key)) + " " +
                   edit->text().toStdString());
  };
  form->OnKeyUp = [&](toolkit::KeyCode key) {
    keys.push_back("up " + std::to_string(static_cast<int>(key)));
  };
  auto send = [](QWidget* to, QEvent::Type type, int key, bool repeat, const QString& text = {}) {
    QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
    QApplication::sendEvent(to, &event);
  };
  send(edit, QEvent::KeyPress, Qt::Key_A, false, "a");
  send(edit, QEvent::KeyRelease, Qt::Key_A, false, "a");
  send(edit, QEvent::KeyPress, Qt::Key_Up, false);   // ignored by the edit, passed to the form
  send(edit, QEvent::KeyRelease, Qt::Key_Up, true);  // auto-repeat release
  send(edit, QEvent::KeyPress, Qt::Key_Up, true);    // auto-repeat press
  send(edit, QEvent::KeyRelease, Qt::Key_Up, false);
  check->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), check);
  send(check, QEvent::KeyPress, Qt::Key_Left, false);  // the check box's own: it moves the focus
  EXPECT_NE(QApplication::focusWidget(), check);
  send(QApplication::focusWidget(), QEvent::KeyPress, Qt::Key_Shift, false);
  send(QApplication::focusWidget(), QEvent::KeyRelease, Qt::Key_Left, false);
  const std::vector<std::string> expected{
      "down " + std::to_string(static_cast<int>(KeyCodeOf(Qt::Key_A))) + " ",   "up " + std::to_string(static_cast<int>(KeyCodeOf(Qt::Key_A))),
      "down " + std::to_string(static_cast<int>(KeyCodeOf(Qt::Key_Up))) + " a", "down " + std::to_string(static_cast<int>(KeyCodeOf(Qt::Key_Up))) + " a",
      "up " + std::to_string(static_cast<int>(KeyCodeOf(Qt::Key_Up))),          "down " + std::to_string(static_cast<int>(KeyCodeOf(Qt::Key_Shift))) + " a",
      "up " + std::to_string(static_cast<int>(KeyCodeOf(Qt::Key_Left)))};
  EXPECT_EQ(keys, expected);
}

TEST_F(OverlayWindowTest, EveryCloseRequestPassesTheCloseQuery) {
  int asked = 0;
  bool allow = false;
  form->OnCloseQuery = [&] {
    ++asked;
    return allow;
  };
  form->RequestClose();
  EXPECT_TRUE(form->isVisible());
  allow = true;
  form->RequestClose();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(asked, 2);
}

TEST_F(OverlayWindowTest, StayOnTopSwitchesTheExistingWindow) {
  const WId id = form->winId();
  form->SetStayOnTop(false);
  form->SetStayOnTop(true);
  const std::vector<doubles::RecordingWindowSystem::StayOnTopCall> expected{
      {static_cast<qt::NativeWindow>(id), false},
      {static_cast<qt::NativeWindow>(id), true}};
  EXPECT_EQ(window_system.stay_on_top_calls, expected);
  EXPECT_EQ(form->winId(), id);
  EXPECT_TRUE(form->StayOnTop());
}

TEST_F(OverlayWindowTest, FollowsTheMonitorsWorkAreaAndRepaintsAtItsSize) {
  EXPECT_EQ(form->geometry(), QRect(0, 0, 200, 150));
  // A dock appears, or another monitor becomes the one covered: the window refits by itself.
  monitor.Set(core::Rect{10, 20, 300, 120}, core::Rect{0, 0, 400, 300});
  EXPECT_EQ(form->geometry(), QRect(10, 20, 300, 120));
  QCoreApplication::processEvents();
  EXPECT_EQ(form->BackBuffer().size(), QSize(300, 120));
}

// A window manager that places the new window elsewhere is asked once more for the work area's
// origin; one that moves it again keeps its place.
TEST_F(OverlayWindowTest, AsksOnceMoreForItsPlaceWhenTheWindowManagerPutItElsewhere) {
  form->windowHandle()->setPosition(0, -2);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->pos(), QPoint(0, 0));
  form->windowHandle()->setPosition(0, -2);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->pos(), QPoint(0, -2));
  // A new place (the work area changed) may be asked for again.
  monitor.Set(core::Rect{10, 20, 300, 120}, core::Rect{0, 0, 400, 300});
  form->windowHandle()->setPosition(4, 4);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->pos(), QPoint(10, 20));
}

}  // namespace
}  // namespace qt
