#include "window/overlay_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolTip>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/monitor.h"
#include "tests/doubles/platform_doubles.h"
#include "tests/window/shape_coverage.h"
#include "toolkit/raster_canvas.h"

namespace toolkit {
namespace {

const char* ButtonName(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return "Left";
    case MouseButton::Right:
      return "Right";
    case MouseButton::Middle:
      return "Middle";
    default:
      return "Other";
  }
}

void DrawGlyph(Canvas& canvas, core::Colour colour) {
  canvas.SetPenColour(colour);
  canvas.MoveTo(0, 7);
  canvas.LineTo(14, 7);
  canvas.MoveTo(7, 0);
  canvas.LineTo(7, 14);
}

// A 200 x 150 overlay like the real one: the surface PaintBox1 with a line from `line_from` to
// `line_to`, and the markers B, O, A above it, each logging its events.
class OverlayWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    surface.Width = 200;
    surface.Height = 150;
    surface.OnPaint = [this](Canvas& canvas) {
      ++surface_paints;
      canvas.SetPenColour(core::kRed);
      canvas.MoveTo(line_from.x(), line_from.y());
      canvas.LineTo(line_to.x(), line_to.y());
    };
    Place(p2, 120, 30, core::kBlack);
    Place(p0, 50, 50, core::kLime);
    Place(p1, 55, 55, core::kAqua);
    form = std::make_unique<OverlayWindow>(dispatcher, window_system);
    form->SetMonitor(&monitor);
    for (PaintBox* box : {&surface, &p2, &p0, &p1}) {
      Log(*box);
      form->AddPaintBox(*box);
    }
    form->ShowOverlay();
    QCoreApplication::processEvents();
    log.clear();
    surface_paints = 0;
  }

  void Place(PaintBox& box, int left, int top, core::Colour colour) {
    box.Left = left;
    box.Top = top;
    box.Width = 14;
    box.Height = 14;
    box.OnPaint = [colour](Canvas& canvas) { DrawGlyph(canvas, colour); };
  }

  void Log(PaintBox& box) {
    box.OnMouseDown = [this](Component& sender, MouseButton button, int x, int y) {
      log.push_back("down " + sender.Name() + " " + ButtonName(button) + " " + std::to_string(x) +
                    " " + std::to_string(y));
    };
    box.OnMouseMove = [this](Component& sender, int x, int y) {
      log.push_back("move " + sender.Name() + " " + std::to_string(x) + " " + std::to_string(y));
    };
    box.OnMouseUp = [this](Component& sender, MouseButton button, int x, int y) {
      log.push_back("up " + sender.Name() + " " + ButtonName(button) + " " + std::to_string(x) +
                    " " + std::to_string(y));
    };
    box.OnMouseEnter = [this](Component& sender) { log.push_back("enter " + sender.Name()); };
    box.OnMouseLeave = [this](Component& sender) { log.push_back("leave " + sender.Name()); };
  }

  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), form->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(form.get(), &event);
  }
  void Press(QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    Mouse(QEvent::MouseButtonPress, at, button, held);
  }
  void Move(QPoint at, Qt::MouseButtons held = Qt::NoButton) {
    Mouse(QEvent::MouseMove, at, Qt::NoButton, held);
  }
  void Release(QPoint at, Qt::MouseButton button, Qt::MouseButtons still_held) {
    Mouse(QEvent::MouseButtonRelease, at, button, still_held);
  }

  // What a full repaint of the current boxes gives, painted from scratch.
  QImage Reference() const {
    QImage frame(200, 150, QImage::Format_ARGB32_Premultiplied);
    frame.fill(core::kKeyPixel);
    for (const PaintBox* box : {&surface, &p2, &p0, &p1}) {
      RasterCanvas canvas(frame, QPoint(box->Left, box->Top),
                          QRect(box->Left, box->Top, box->Width, box->Height));
      box->OnPaint(canvas);
    }
    return frame;
  }

  doubles::RecordingWindowSystem window_system;
  PaintBox surface{"PaintBox1"};
  PaintBox p2{"P2"};
  PaintBox p0{"P0"};
  PaintBox p1{"P1"};
  QPoint line_from{0, 100};
  QPoint line_to{200, 100};
  int surface_paints = 0;
  std::vector<std::string> log;
  platform::FixedMonitor monitor{{0, 0, 200, 150}, {0, 0, 200, 150}};
  Dispatcher dispatcher;
  std::unique_ptr<OverlayWindow> form;  // destroyed before the boxes
};

TEST_F(OverlayWindowTest, FirstFrameIsShapedBeforeTheWindowShows) {
  OverlayWindow fresh(dispatcher, window_system);
  fresh.AddPaintBox(surface);
  std::vector<bool> visible_at_shape;
  window_system.on_set_shape = [&] { visible_at_shape.push_back(fresh.isVisible()); };
  fresh.ShowOverlay();
  ASSERT_FALSE(visible_at_shape.empty());
  EXPECT_FALSE(visible_at_shape.front());
  EXPECT_TRUE(fresh.isVisible());
  EXPECT_EQ(window_system.last_shape->window, static_cast<platform::NativeWindow>(fresh.winId()));
  window_system.on_set_shape = nullptr;
}

TEST_F(OverlayWindowTest, RepaintPaintsInStackingOrderAndShapesBeforeShowing) {
  QWidget panel(form.get());
  panel.setGeometry(150, 110, 40, 30);
  panel.show();
  // The shape must be set before the frame reaches the screen.
  struct PaintSpy : QObject {
    std::vector<std::string>* log;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) log->push_back("present");
      return false;
    }
  } spy;
  spy.log = &log;
  form->installEventFilter(&spy);
  window_system.on_set_shape = [this] { log.push_back("shape"); };
  line_to = QPoint(200, 120);
  form->Repaint();
  window_system.on_set_shape = nullptr;
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "shape");
  EXPECT_EQ(log[1], "present");

  const QImage& frame = form->BackBuffer();
  EXPECT_EQ(frame, Reference());
  // A is painted over O where their strokes cross.
  EXPECT_EQ(frame.pixel(57, 62), core::ToArgb(core::kAqua));
  std::vector<bool> expected = NonKeyPixels(frame);
  for (int y = 110; y < 140; ++y) {
    for (int x = 150; x < 190; ++x) expected[static_cast<std::size_t>(y * 200 + x)] = true;
  }
  EXPECT_EQ(CoveredPixels(window_system.last_shape->rects, 200, 150), expected);
}

// Moves, partial repaints and transient fills in random order: every full repaint must give
// exactly what painting from scratch gives, and the shape must match it.
TEST_F(OverlayWindowTest, DirtyRegionRepaintEqualsFullRepaint) {
  std::mt19937 random(17);
  std::uniform_int_distribution<int> x(-30, 230);
  std::uniform_int_distribution<int> y(-30, 180);
  std::uniform_int_distribution<int> action(0, 5);
  PaintBox* markers[] = {&p0, &p1, &p2};
  std::uniform_int_distribution<int> marker(0, 2);
  for (int step = 0; step < 150; ++step) {
    PaintBox& box = *markers[marker(random)];
    switch (action(random)) {
      case 0:
        form->FillBox(box, core::kLime);
        break;
      case 1:
        form->RepaintBox(box);
        break;
      case 2:
        line_from = QPoint(x(random), y(random));
        line_to = QPoint(x(random), y(random));
        break;
      default:
        box.Left = x(random);
        box.Top = y(random);
        break;
    }
    if (step % 2 == 1) {
      form->Repaint();
      ASSERT_EQ(form->BackBuffer(), Reference()) << "step " << step;
      ASSERT_EQ(CoveredPixels(window_system.last_shape->rects, 200, 150),
                NonKeyPixels(form->BackBuffer()))
          << "step " << step;
    }
  }
}

TEST_F(OverlayWindowTest, FillBoxShowsUntilThatAreaIsRepainted) {
  form->FillBox(p2, core::kAqua);
  for (int y = 30; y < 44; ++y) {
    for (int x = 120; x < 134; ++x)
      ASSERT_EQ(form->BackBuffer().pixel(x, y), core::ToArgb(core::kAqua));
  }
  EXPECT_EQ(CoveredPixels(window_system.last_shape->rects, 200, 150),
            NonKeyPixels(form->BackBuffer()));
  form->RepaintBox(p2);
  EXPECT_EQ(form->BackBuffer(), Reference());
}

// While a drag holds the pointer, only what is shown follows each step; the input shape catches
// up when the drag ends, so the X server rebuilds one shape per step instead of two.
TEST_F(OverlayWindowTest, TheInputShapeWaitsForTheEndOfADrag) {
  p1.OnMouseMove = [this](Component&, int x, int y) {
    p1.Left += x - 7;
    p1.Top += y - 7;
    form->Repaint();
  };
  const std::vector<core::Rect> before = window_system.input;
  Press({62, 62}, Qt::LeftButton, Qt::LeftButton);  // A's centre
  Move({100, 90}, Qt::LeftButton);
  ASSERT_EQ(window_system.last_shape->parts, platform::ShapeParts::Bounding);
  EXPECT_EQ(CoveredPixels(window_system.bounding, 200, 150), NonKeyPixels(form->BackBuffer()));
  EXPECT_EQ(window_system.input, before);

  Release({100, 90}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(window_system.input, window_system.bounding);
  p1.Left += 5;
  form->Repaint();
  EXPECT_EQ(window_system.last_shape->parts, platform::ShapeParts::Both)
      << "outside a drag both shapes follow every repaint";
}

// Beneath a compositing manager the key pixels are transparent, and a drag holds the pointer: a
// drag lifts the bounding shape once and sets no shape per step. Both shapes come back exact
// when it ends, and the bounding shape at once when the compositor stops during a drag.
TEST_F(OverlayWindowTest, BeneathACompositorADragLiftsTheBoundingShapeUntilItEnds) {
  p1.OnMouseMove = [this](Component&, int x, int y) {
    p1.Left += x - 7;
    p1.Top += y - 7;
    form->Repaint();
  };
  window_system.SetCompositor(true);
  ASSERT_TRUE(form->Composited());
  Press({62, 62}, Qt::LeftButton, Qt::LeftButton);  // A's centre
  Move({100, 90}, Qt::LeftButton);
  EXPECT_TRUE(window_system.bounding_cleared);
  const int shapes = window_system.shape_count;
  Move({120, 100}, Qt::LeftButton);
  EXPECT_EQ(window_system.shape_count, shapes) << "no shape is set during the drag";
  Release({120, 100}, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(window_system.bounding_cleared);
  EXPECT_EQ(CoveredPixels(window_system.bounding, 200, 150), NonKeyPixels(form->BackBuffer()));
  EXPECT_EQ(window_system.input, window_system.bounding);

  Press({120, 100}, Qt::LeftButton, Qt::LeftButton);
  Move({60, 40}, Qt::LeftButton);
  ASSERT_TRUE(window_system.bounding_cleared);
  window_system.SetCompositor(false);
  EXPECT_FALSE(form->Composited());
  EXPECT_FALSE(window_system.bounding_cleared);
  EXPECT_EQ(CoveredPixels(window_system.bounding, 200, 150), NonKeyPixels(form->BackBuffer()));
  Move({50, 30}, Qt::LeftButton);
  EXPECT_EQ(window_system.last_shape->parts, platform::ShapeParts::Bounding);
  EXPECT_EQ(CoveredPixels(window_system.bounding, 200, 150), NonKeyPixels(form->BackBuffer()));
  Release({50, 30}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(window_system.input, window_system.bounding);
}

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
  p2.OnMouseEnter = [this](Component& sender) {
    log.push_back("enter " + sender.Name());
    p2.Cursor = Qt::PointingHandCursor;
    form->FillBox(p2, core::kAqua);
  };
  p2.OnMouseLeave = [this](Component& sender) {
    log.push_back("leave " + sender.Name());
    p2.Cursor = Qt::ArrowCursor;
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

TEST_F(OverlayWindowTest, KeyPreviewSeesEachKeyOnceBeforeTheFocusedWidget) {
  auto* edit = new QLineEdit(form.get());
  auto* check = new QCheckBox(form.get());
  edit->show();
  check->show();
  QApplication::setActiveWindow(form.get());
  edit->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  std::vector<std::string> keys;
  form->OnKeyDown = [&](int key) {
    // The preview runs before the edit sees the key.
    keys.push_back("down " + std::to_string(key) + " " + edit->text().toStdString());
  };
  form->OnKeyUp = [&](int key) { keys.push_back("up " + std::to_string(key)); };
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
      "down " + std::to_string(Qt::Key_A) + " ",   "up " + std::to_string(Qt::Key_A),
      "down " + std::to_string(Qt::Key_Up) + " a", "down " + std::to_string(Qt::Key_Up) + " a",
      "up " + std::to_string(Qt::Key_Up),          "down " + std::to_string(Qt::Key_Shift) + " a",
      "up " + std::to_string(Qt::Key_Left)};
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
      {static_cast<platform::NativeWindow>(id), false},
      {static_cast<platform::NativeWindow>(id), true}};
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

TEST_F(OverlayWindowTest, RepaintRequestsAreCoalescedAndRunFromTheEventLoop) {
  form->RequestRepaint();
  form->RequestRepaint();
  form->RequestRepaint();
  EXPECT_EQ(surface_paints, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(surface_paints, 1);

  // An expose is served from the frame as it stands: a paint pass there would wipe the hover and
  // selection fills whenever a hint window came and went.
  form->update();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(surface_paints, 1);

  // A repaint asked for during the pass runs after it, not inside it.
  std::vector<int> depth;
  int inside = 0;
  surface.OnPaint = [&](Canvas&) {
    depth.push_back(++inside);
    if (depth.size() == 1) form->Repaint();
    --inside;
  };
  form->Repaint();
  EXPECT_EQ(depth, std::vector<int>{1});
  QCoreApplication::processEvents();
  EXPECT_EQ(depth, (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace toolkit
