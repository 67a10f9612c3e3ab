/*
 * Checks when RepaintPacer lets widgets repaint: at once after a quiet spell, otherwise together
 * when the current frame ends. The pacer reads its time from a clock the tests move by hand, but a
 * delayed repaint comes from the running event loop, so tests wait real time for it. Paint events
 * are counted, or a repainter records the widgets in place of Qt.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <vector>

#include "qt/widgets/repaint_pacer.h"

namespace qt {
namespace {

using std::chrono::milliseconds;
using Time = std::chrono::steady_clock::time_point;

class PaintCounter : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override { ++paints; }
};

// Two widgets that repaint through one pacer whose clock the test sets.
class RepaintPacerTest : public testing::Test {
 protected:
  RepaintPacerTest() : pacer_(nullptr, [this] { return now_; }) {}

  void SetUp() override {
    // Showing a widget paints it, so both must be exposed and settled before the counters go back
    // to 0.
    for (PaintCounter* widget : {&first_, &second_}) {
      widget->resize(20, 20);
      widget->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));
    }
    Settle();
    first_.paints = second_.paints = 0;
  }

  // Lets the event loop deliver what is due, as it does between two pointer moves.
  static void Settle() { QApplication::processEvents(); }
  void Advance(milliseconds by) { now_ += by; }

  // Declared before the pacer, whose clock reads it.
  Time now_{milliseconds(1000)};
  RepaintPacer pacer_;
  PaintCounter first_;
  PaintCounter second_;
};

TEST_F(RepaintPacerTest, WidgetsAskingInOneEventRepaintAtOnceTogether) {
  pacer_.Request(first_);
  Advance(milliseconds(1));
  // The event loop has not run since the first request, so this one joins it although the clock
  // has moved by 1 ms.
  pacer_.Request(second_);
  EXPECT_FALSE(pacer_.Waiting());
  Settle();
  EXPECT_EQ(first_.paints, 1);
  EXPECT_EQ(second_.paints, 1);
}

TEST_F(RepaintPacerTest, WithinAFrameOfTheLastRepaintWidgetsWaitForTheFrameToEnd) {
  pacer_.Request(first_);
  Settle();
  ASSERT_EQ(first_.paints, 1);
  // Three more moves within the frame: one repaint of each widget once it is over.
  for (int move = 0; move < 3; ++move) {
    // The moves come at 4, 8 and 12 ms, all within a frame of about 16.7 ms at 60 Hz.
    Advance(milliseconds(4));
    pacer_.Request(first_);
    pacer_.Request(second_);
    Settle();
  }
  EXPECT_TRUE(pacer_.Waiting());
  EXPECT_EQ(first_.paints, 1);
  EXPECT_EQ(second_.paints, 0);
  // Advance would not help here, since the wait runs in real time; the extra 20 ms allow for a
  // late timer.
  QTest::qWait(std::chrono::duration_cast<milliseconds>(FrameInterval(first_)).count() + 20);
  EXPECT_FALSE(pacer_.Waiting());
  EXPECT_EQ(first_.paints, 2);
  EXPECT_EQ(second_.paints, 1);
}

TEST_F(RepaintPacerTest, AfterAQuietFrameAWidgetRepaintsAtOnce) {
  pacer_.Request(first_);
  Settle();
  // The cast drops the fraction, 16.7 ms becoming 16, so 1 ms more is needed to get past the
  // frame.
  Advance(std::chrono::duration_cast<milliseconds>(FrameInterval(first_)) + milliseconds(1));
  pacer_.Request(first_);
  EXPECT_FALSE(pacer_.Waiting());
  Settle();
  EXPECT_EQ(first_.paints, 2);
}

TEST_F(RepaintPacerTest, ARepainterShowsTheWidgetsInsteadOfQt) {
  std::vector<QWidget*> shown;
  pacer_.SetRepainter([&shown](QWidget& widget) { shown.push_back(&widget); });
  pacer_.Request(first_);
  pacer_.Request(second_);
  Settle();
  EXPECT_EQ(shown, (std::vector<QWidget*>{&first_, &second_}));

  Advance(milliseconds(4));
  // Asked for in the opposite order, to show that the repainter gets the widgets in the order of
  // their requests.
  pacer_.Request(second_);
  pacer_.Request(first_);
  Settle();
  EXPECT_EQ(shown.size(), 2U) << "within the frame";
  QTest::qWait(std::chrono::duration_cast<milliseconds>(FrameInterval(first_)).count() + 20);
  EXPECT_EQ(shown, (std::vector<QWidget*>{&first_, &second_, &second_, &first_}));
  EXPECT_EQ(first_.paints + second_.paints, 0) << "Qt repaints neither";
}

}  // namespace
}  // namespace qt
