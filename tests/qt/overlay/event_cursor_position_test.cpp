#include "qt/overlay/event_cursor_position.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWidget>
#include <map>
#include <optional>

#include "qt/overlay/key_preview.h"

namespace {

using core::Point;

// The pointer now, and where it was at the key events the window system still remembers.
class FakePointerSource final : public platform::CursorPosition {
 public:
  [[nodiscard]] core::Point Position() const override { return now; }
  [[nodiscard]] std::optional<core::Point> AtKeyEvent(std::uint64_t time) const override {
    const auto found = at_key.find(time);
    if (found == at_key.end()) return std::nullopt;
    return found->second;
  }

  core::Point now{900, 700};
  std::map<std::uint64_t, core::Point> at_key{{1000, {255, 206}}};
};

// The key handlers ask for the pointer as the program's snapshot does; what they saw is kept.
class EventCursorPositionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.resize(100, 100);
    window_.show();
    preview_.SetPointerState(&pointer_);
  }

  // Delivers a key press stamped with TIME and returns where the key handler saw the pointer.
  std::optional<core::Point> PressKeyAt(std::uint64_t time) {
    seen_.reset();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    press.setTimestamp(time);
    QApplication::sendEvent(&window_, &press);
    return seen_;
  }

  QWidget window_;
  FakePointerSource source_;
  qt::EventCursorPosition pointer_{source_};
  std::optional<core::Point> seen_;
  const qt::KeyPreview::KeyHandler on_key_down_ = [this](toolkit::KeyCode) { seen_ = pointer_.Position(); };
  const qt::KeyPreview::KeyHandler no_handler_;
  qt::KeyPreview preview_{window_, on_key_down_, no_handler_,
                               [](const std::function<void()>& handler) { handler(); }};
};

// A program behind its input handles Ctrl's key-down after the pointer has moved on; the snapshot
// must still find the pointer where the key went down.
TEST_F(EventCursorPositionTest, AKeyHandlerSeesThePointerWhereItsKeyWentDown) {
  EXPECT_EQ(PressKeyAt(1000), (core::Point{255, 206}));
}

TEST_F(EventCursorPositionTest, AKeyTheWindowSystemNoLongerKnowsSeesThePointerNow) {
  EXPECT_EQ(PressKeyAt(999), (core::Point{900, 700}));
}

TEST_F(EventCursorPositionTest, TheKeyCountsUntilTheNextInputEventWhateverComesBetween) {
  PressKeyAt(1000);
  QTimerEvent timer(1);
  QApplication::sendEvent(&window_, &timer);
  EXPECT_EQ(pointer_.Position(), (core::Point{255, 206}));

  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&window_, &move);
  EXPECT_EQ(pointer_.Position(), (core::Point{900, 700}));
}

}  // namespace
