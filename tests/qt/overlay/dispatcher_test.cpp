/*
 * Checks that an exception escaping a handler ends only that handler and is reported, while later
 * handlers, an enclosing handler and the remaining boxes of a paint pass still run. Some tests
 * call Run directly; others send Qt mouse events or repaints to an OverlayWindow that is given the
 * same dispatcher. Boxes, window system and monitor are declared before the window that uses them,
 * so they outlive it.
 */
#include "toolkit/dispatcher.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/failure.h"
#include "core/numeric.h"
#include "platform/monitor.h"
#include "tests/doubles/platform_doubles.h"
#include "tests/doubles/scripted_dialogs.h"
#include "qt/overlay/overlay_window.h"

namespace qt {
namespace {

// The reporter installed here replaces the default one and collects messages in reports, while
// steps records the order in which code ran. GoogleTest builds a new fixture for each test, so
// both start empty.
class DispatcherTest : public testing::Test {
 protected:
  void SetUp() override {
    dispatcher.SetReporter([this](const std::string& message) { reports.push_back(message); });
  }

  toolkit::Dispatcher dispatcher;

  std::vector<std::string> reports;
  std::vector<std::string> steps;
};

TEST_F(DispatcherTest, AFailureEndsItsHandlerIsReportedOnceAndTheProgramGoesOn) {
  dispatcher.Run([&] {
    steps.push_back("before");
    throw core::Failure::DivisionByZero();
    steps.push_back("after");  // never runs
  });
  steps.push_back("next event");
  dispatcher.Run([&] { steps.push_back("next handler"); });
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "next event", "next handler"}));
  EXPECT_EQ(reports, std::vector<std::string>{core::Failure::DivisionByZero().message()});
}

// Any exception, not only the core's failures, ends its handler and is reported: one escaping a
// Qt event handler would end the program.
TEST_F(DispatcherTest, AnyEscapingExceptionIsReportedLikeAFailure) {
  dispatcher.Run([&] {
    steps.push_back("before");
    throw std::out_of_range("no control is named Edit99");
  });
  dispatcher.Run([&] { steps.push_back("next handler"); });
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "next handler"}));
  EXPECT_EQ(reports, std::vector<std::string>{"no control is named Edit99"});

  // Through a real event: a paint box's move handler throws while the form routes the pointer.
  doubles::RecordingWindowSystem window_system;
  platform::FixedMonitor monitor{{0, 0, 40, 30}, {0, 0, 40, 30}};
  toolkit::PaintBox marker("P0");
  marker.Width = 14;
  marker.Height = 14;
  // The fill covers the whole box, so the pointer position (5, 5) below lies on drawn pixels.
  marker.OnPaint = [](raster::Canvas& canvas) { canvas.FillRect(0, 0, 14, 14); };
  marker.OnMouseMove = [](toolkit::Component&, int, int) { throw std::bad_alloc(); };
  OverlayWindow form(dispatcher, window_system);
  form.SetMonitor(&monitor);
  form.AddPaintBox(marker);
  form.ShowOverlay();
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), form.mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // sendEvent delivers synchronously, so the report is there when it returns.
  QApplication::sendEvent(&form, &move);
  // One report comes from the out_of_range above and one from the move handler.
  EXPECT_EQ(reports.size(), 2u);
  // The text of bad_alloc depends on the standard library, so it is compared with a fresh
  // object's.
  EXPECT_EQ(reports.back(), std::bad_alloc().what());
}

// The inner Run catches the failure itself, so control returns normally to the outer handler and
// only one report is made.
TEST_F(DispatcherTest, ANestedHandlerFailsAloneAndTheOuterOneResumes) {
  dispatcher.Run([&] {
    steps.push_back("outer");
    dispatcher.Run([&] {
      steps.push_back("inner");
      throw core::Failure::InvalidOperation();
    });
    steps.push_back("outer resumes");
  });
  EXPECT_EQ(steps, (std::vector<std::string>{"outer", "inner", "outer resumes"}));
  EXPECT_EQ(reports.size(), 1u);
}

// The default report: the drag capture ends and the error box shows the application title and
// the message with its full stop.
TEST_F(DispatcherTest, DefaultReportCancelsTheDragAndShowsTheErrorBox) {
  // An empty reporter brings back the default report in place of the fixture's.
  dispatcher.SetReporter({});
  platform::ScriptedDialogs dialogs;
  dispatcher.SetDialogs(&dialogs);
  doubles::RecordingWindowSystem window_system;
  toolkit::PaintBox marker("P0");
  marker.Width = 14;
  marker.Height = 14;
  marker.OnPaint = [](raster::Canvas& canvas) { canvas.FillRect(0, 0, 14, 14); };
  int moves = 0;
  marker.OnMouseMove = [&](toolkit::Component&, int, int) {
    // The root of a negative number raises the failure whose message the error box must show.
    ++moves;
    (void)core::SquareRoot(-1);
  };
  OverlayWindow form(dispatcher, window_system);
  form.AddPaintBox(marker);
  form.ShowOverlay();

  // As in Qt's own events, held is the button state after the event: it includes the left button
  // for the press and leaves it out for the release.
  auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(5, 5), form.mapToGlobal(QPointF(5, 5)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&form, &event);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  // The press must capture the marker first, or the null check after the move would prove nothing.
  ASSERT_EQ(form.CapturedBox(), &marker);
  send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(form.CapturedBox(), nullptr);
  ASSERT_EQ(dialogs.calls().size(), 1u);
  EXPECT_EQ(dialogs.calls()[0].kind, platform::ScriptedDialogs::Kind::Error);
  EXPECT_EQ(dialogs.calls()[0].caption, "Vantor");
  EXPECT_EQ(dialogs.calls()[0].text, "不正な浮動小数点数演算命令.");
  // The release no longer belongs to the drag.
  int releases = 0;
  marker.OnMouseUp = [&](toolkit::Component&, toolkit::MouseButton, int, int) { ++releases; };
  send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(releases, 0);
  EXPECT_EQ(moves, 1);
}

// The two 20-pixel boxes overlap from column 10. The one added first paints part of itself and
// then throws, and the second must still be painted in the same pass.
TEST_F(DispatcherTest, AFailingPaintHandlerDoesNotStopThePass) {
  doubles::RecordingWindowSystem window_system;
  platform::FixedMonitor monitor{{0, 0, 40, 30}, {0, 0, 40, 30}};
  toolkit::PaintBox below("P2");
  toolkit::PaintBox above("P1");
  for (toolkit::PaintBox* box : {&below, &above}) {
    box->Width = 20;
    box->Height = 20;
  }
  below.OnPaint = [](raster::Canvas& canvas) {
    canvas.FillRect(0, 0, 5, 5);
    throw core::Failure::Overflow();
  };
  above.Left = 10;
  above.OnPaint = [](raster::Canvas& canvas) { canvas.FillRect(0, 0, 5, 5); };
  OverlayWindow form(dispatcher, window_system);
  form.SetMonitor(&monitor);
  form.AddPaintBox(below);
  form.AddPaintBox(above);
  form.ShowOverlay();
  // Drops whatever showing the window reported, so that only the explicit Repaint is counted.
  reports.clear();
  form.Repaint();
  EXPECT_EQ(reports, std::vector<std::string>{core::Failure::Overflow().message()});
  // Column 12 is column 2 of the second box, inside its 5 x 5 fill.
  EXPECT_EQ(form.BackBuffer().pixel(12, 2), core::ToArgb(core::kWhite));
  // What the failing handler drew before it threw stays in the frame.
  EXPECT_EQ(form.BackBuffer().pixel(2, 2), core::ToArgb(core::kWhite));
}

}  // namespace
}  // namespace toolkit
