#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QToolTip>
#include <string>
#include <vector>

#include "tests/qt/overlay/overlay_window_fixture.h"

namespace qt {
namespace {

// The pointer: hits on the frame's pixels, capture, hover, cursor and hint.

TEST_F(OverlayWindowTest, PressOnAKeyPixelHitsNothingAndOnAStrokeHitsTheTopmostBox) {
  // Inside B's square but off its cross: the key colour shows there.
  Press({122, 32}, Qt::LeftButton, Qt::LeftButton);
  Release({122, 32}, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(log.empty());

  Press({127, 33}, Qt::LeftButton, Qt::LeftButton);  // B's vertical stroke
  Release({127, 33}, Qt::LeftButton, Qt::NoButton);
  // O's stroke inside A's square: A lies above, so it takes the press.
  Press({57, 58}, Qt::RightButton, Qt::RightButton);
  Release({57, 58}, Qt::RightButton, Qt::NoButton);
  // The surface's line.
  Press({20, 100}, Qt::MiddleButton, Qt::MiddleButton);
  Release({20, 100}, Qt::MiddleButton, Qt::NoButton);
  const std::vector<std::string> expected{"enter P2",
                                          "down P2 Left 7 3",
                                          "up P2 Left 7 3",
                                          "leave P2",
                                          "enter P1",
                                          "down P1 Right 2 3",
                                          "up P1 Right 2 3",
                                          "leave P1",
                                          "enter PaintBox1",
                                          "down PaintBox1 Middle 20 100",
                                          "up PaintBox1 Middle 20 100"};
  EXPECT_EQ(log, expected);
}

TEST_F(OverlayWindowTest, CaptureHoldsUntilEveryButtonIsUp) {
  Press({57, 51}, Qt::LeftButton, Qt::LeftButton);  // O's vertical stroke, above A
  Move({190, 5}, Qt::LeftButton);                   // far away, over the key colour
  Press({190, 5}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
  Release({191, 5}, Qt::RightButton, Qt::LeftButton);
  Move({20, 100}, Qt::LeftButton);  // over the surface's line: no enter while captured
  Release({20, 100}, Qt::LeftButton, Qt::NoButton);
  Move({190, 5});  // over the key colour, nothing captured: nobody hears it
  const std::vector<std::string> expected{"enter P0",
                                          "down P0 Left 7 1",
                                          "move P0 140 -45",
                                          "down P0 Right 140 -45",
                                          "up P0 Right 141 -45",
                                          "move P0 -30 50",
                                          "up P0 Left -30 50",
                                          "leave P0",
                                          "enter PaintBox1",
                                          "leave PaintBox1"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(form->CapturedBox(), nullptr);
}

TEST_F(OverlayWindowTest, HoverReportsEnterAndLeaveAndShowsTheBoxCursorAndHint) {
  p2.OnMouseEnter = [this](toolkit::Component& sender) {
    log.push_back("enter " + sender.Name());
    p2.Cursor = toolkit::PointerShape::HandPoint;
    form->FillBox(p2, core::kAqua);
  };
  p2.OnMouseLeave = [this](toolkit::Component& sender) {
    log.push_back("leave " + sender.Name());
    p2.Cursor = toolkit::PointerShape::Arrow;
    form->RepaintBox(p2);
  };
  p2.Hint = "(127,37)";
  Move({127, 31});  // the stroke
  EXPECT_EQ(form->cursor().shape(), Qt::PointingHandCursor);
  Move({121, 31});  // off the stroke, but the square is aqua now
  EXPECT_EQ(form->HoveredBox(), &p2);

  QHelpEvent tip(QEvent::ToolTip, QPoint(121, 31), form->mapToGlobal(QPoint(121, 31)));
  QApplication::sendEvent(form.get(), &tip);
  EXPECT_EQ(QToolTip::text(), "(127,37)");

  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(form.get(), &leave);
  EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
  const std::vector<std::string> expected{"enter P2", "move P2 7 1", "move P2 1 1", "leave P2"};
  EXPECT_EQ(log, expected);
  QToolTip::hideText();
}

}  // namespace
}  // namespace qt
