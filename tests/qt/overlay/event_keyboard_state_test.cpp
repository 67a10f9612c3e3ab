#include "qt/overlay/event_keyboard_state.h"
#include "qt/overlay/key_preview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

using platform::Key;

class EventKeyboardStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(100, 100);
    window_.show();
    preview_.SetKeyState(&keys_);
  }

  QWidget window_;
  qt::EventKeyboardState keys_;
  const qt::KeyPreview::KeyHandler no_handler_;
  qt::KeyPreview preview_{window_, no_handler_, no_handler_,
                               [](const std::function<void()>& handler) { handler(); }};
};

// Keys typed ahead while the program was busy are judged in their order, not by the keyboard as
// it is when the events are handled: each press counts as down until its own release.
TEST_F(EventKeyboardStateTest, AKeyIsDownFromItsPressEventToItsReleaseEvent) {
  EXPECT_FALSE(keys_.IsDown(platform::Key::Right));
  QTest::keyPress(&window_, Qt::Key_Right);
  EXPECT_TRUE(keys_.IsDown(platform::Key::Right));
  QTest::keyPress(&window_, Qt::Key_Up);
  EXPECT_TRUE(keys_.IsDown(platform::Key::Up));
  QTest::keyRelease(&window_, Qt::Key_Right);
  EXPECT_FALSE(keys_.IsDown(platform::Key::Right));
  EXPECT_TRUE(keys_.IsDown(platform::Key::Up));
  QTest::keyPress(&window_, Qt::Key_Shift);
  EXPECT_TRUE(keys_.IsDown(platform::Key::Shift));
  QTest::keyRelease(&window_, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_FALSE(keys_.IsDown(platform::Key::Shift));
}

// A modifier pressed while another application had the keyboard shows in the next mouse event.
TEST_F(EventKeyboardStateTest, ModifiersFollowTheStateCarriedByMouseAndKeyEvents) {
  QTest::mousePress(&window_, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, {5, 5});
  EXPECT_TRUE(keys_.IsDown(platform::Key::Shift));
  EXPECT_TRUE(keys_.IsDown(platform::Key::Control));
  QTest::mouseRelease(&window_, Qt::LeftButton, Qt::ControlModifier, {5, 5});
  EXPECT_FALSE(keys_.IsDown(platform::Key::Shift));
  EXPECT_TRUE(keys_.IsDown(platform::Key::Control));
  QTest::keyClick(&window_, Qt::Key_A);
  EXPECT_FALSE(keys_.IsDown(platform::Key::Control));
}

TEST_F(EventKeyboardStateTest, LosingTheKeyboardReleasesEveryKey) {
  QTest::keyPress(&window_, Qt::Key_Left);
  QTest::keyPress(&window_, Qt::Key_Shift);
  QEvent deactivate(QEvent::ApplicationDeactivate);
  QApplication::sendEvent(QApplication::instance(), &deactivate);
  EXPECT_FALSE(keys_.IsDown(platform::Key::Left));
  EXPECT_FALSE(keys_.IsDown(platform::Key::Shift));
}

}  // namespace
