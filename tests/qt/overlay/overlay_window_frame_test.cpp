#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <random>
#include <string>
#include <vector>

#include "tests/qt/overlay/overlay_window_fixture.h"
#include "tests/raster/shape_coverage.h"

namespace qt {
namespace {

// The frame: what a repaint draws, shapes and shows, and when it runs.

TEST_F(OverlayWindowTest, FirstFrameIsShapedBeforeTheWindowShows) {
  OverlayWindow fresh(dispatcher, window_system);
  fresh.AddPaintBox(surface);
  std::vector<bool> visible_at_shape;
  window_system.on_set_shape = [&] { visible_at_shape.push_back(fresh.isVisible()); };
  fresh.ShowOverlay();
  ASSERT_FALSE(visible_at_shape.empty());
  EXPECT_FALSE(visible_at_shape.front());
  EXPECT_TRUE(fresh.isVisible());
  EXPECT_EQ(window_system.last_shape->window, static_cast<qt::NativeWindow>(fresh.winId()));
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
  EXPECT_EQ(raster::CoveredPixels(window_system.last_shape->rects, 200, 150), expected);
}

// Moves, partial repaints and transient fills in random order: every full repaint must give
// exactly what painting from scratch gives, and the shape must match it.
TEST_F(OverlayWindowTest, DirtyRegionRepaintEqualsFullRepaint) {
  std::mt19937 random(17);
  std::uniform_int_distribution<int> x(-30, 230);
  std::uniform_int_distribution<int> y(-30, 180);
  std::uniform_int_distribution<int> action(0, 5);
  toolkit::PaintBox* markers[] = {&p0, &p1, &p2};
  std::uniform_int_distribution<int> marker(0, 2);
  for (int step = 0; step < 150; ++step) {
    toolkit::PaintBox& box = *markers[marker(random)];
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
      ASSERT_EQ(raster::CoveredPixels(window_system.last_shape->rects, 200, 150),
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
  EXPECT_EQ(raster::CoveredPixels(window_system.last_shape->rects, 200, 150),
            NonKeyPixels(form->BackBuffer()));
  form->RepaintBox(p2);
  EXPECT_EQ(form->BackBuffer(), Reference());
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
  surface.OnPaint = [&](raster::Canvas&) {
    depth.push_back(++inside);
    if (depth.size() == 1) form->Repaint();
    --inside;
  };
  form->Repaint();
  EXPECT_EQ(depth, std::vector<int>{1});
  QCoreApplication::processEvents();
  EXPECT_EQ(depth, (std::vector<int>{1, 1}));
}

// Runs the event loop until `done` holds or two seconds have passed.
template <typename Done>
bool RunEventsUntil(Done done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 2000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return done();
}

// A paint of the whole window and a drag write many pages of the frame, and of Qt's buffer, with
// nothing but key or transparent pixels: once the window rests, the frame's memory is offered back
// to the system, which keeps only the pages that hold something.
TEST_F(OverlayWindowTest, TheFrameIsOfferedBackOnceTheWindowRestsAfterAWholePaintOrADrag) {
  p1.OnMouseMove = [this](toolkit::Component&, int x, int y) {
    p1.Left += x - 7;
    p1.Top += y - 7;
    form->Repaint();
  };
  const auto offered_frame = [this] {
    const QImage& frame = form->BackBuffer();
    for (const auto& buffer : window_system.released_buffers) {
      if (buffer.data() == reinterpret_cast<const std::byte*>(frame.constBits()) &&
          buffer.size() == static_cast<std::size_t>(frame.sizeInBytes())) {
        return true;
      }
    }
    return false;
  };
  form->update();  // an expose of the whole window
  EXPECT_TRUE(RunEventsUntil(offered_frame)) << "after a paint of the whole window";

  window_system.released_buffers.clear();
  Press({62, 62}, Qt::LeftButton, Qt::LeftButton);  // A's centre
  Move({100, 90}, Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_TRUE(window_system.released_buffers.empty()) << "not while the drag goes on";
  Release({100, 90}, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(RunEventsUntil(offered_frame)) << "after the drag";
}

}  // namespace
}  // namespace qt
