#include <gtest/gtest.h>

#include <QTest>
#include <chrono>

#include "tests/qt/overlay/overlay_window_fixture.h"
#include "tests/raster/shape_coverage.h"

namespace qt {
namespace {

using namespace std::chrono_literals;

// A drag's repaints come at most once per frame of the screen (1/60 s offscreen), on a clock the
// test moves by hand.
class DragPacingTest : public OverlayWindowTest {
 protected:
  void SetUp() override {
    OverlayWindowTest::SetUp();
    // The repaint that showing the window posted.
    QCoreApplication::processEvents();
    const auto paint = surface.OnPaint;
    surface.OnPaint = [this, paint](raster::Canvas& canvas) {
      if (!painting_reference) ++repaints;
      paint(canvas);
    };
    form->SetDragClock([this] { return now; });
    p1.OnMouseMove = [this](toolkit::Component&, int x, int y) {
      p1.Left += x - 7;
      p1.Top += y - 7;
      form->Repaint();
    };
  }

  // One step of the drag, after which the event loop runs, as between two moves of a pointer.
  void Step(QPoint to) {
    Move(to, Qt::LeftButton);
    QCoreApplication::processEvents();
  }

  // What a full repaint of the boxes gives, not counted as a repaint of the window.
  [[nodiscard]] QImage PaintedReference() {
    painting_reference = true;
    QImage reference = Reference();
    painting_reference = false;
    return reference;
  }

  // The frame shows the boxes where they are now, and the window's shape follows it.
  [[nodiscard]] bool ShowsTheBoxesAsTheyAre() {
    return form->BackBuffer() == PaintedReference() &&
           raster::CoveredPixels(window_system.bounding, 200, 150) == NonKeyPixels(form->BackBuffer());
  }

  std::chrono::steady_clock::time_point now{1h};
  int repaints = 0;
  bool painting_reference = false;
};

TEST_F(DragPacingTest, ADragRepaintsAtMostOncePerFrameAndTheReleaseShowsTheLastStep) {
  Press({62, 62}, Qt::LeftButton, Qt::LeftButton);  // A's centre
  Step({100, 90});
  EXPECT_EQ(repaints, 1) << "the first step of a drag repaints at once";
  EXPECT_TRUE(ShowsTheBoxesAsTheyAre());

  // The clock stands still: the frame's end is a whole frame away, also in real time, which the
  // pacer's timer waits.
  Step({110, 95});
  EXPECT_EQ(repaints, 1) << "a step within the same frame waits for its end";
  EXPECT_NE(form->BackBuffer(), PaintedReference());
  EXPECT_EQ(raster::CoveredPixels(window_system.bounding, 200, 150), NonKeyPixels(form->BackBuffer()))
      << "what is on screen stays in step with its shape";
  Step({120, 100});
  ASSERT_TRUE(QTest::qWaitFor([this] { return repaints == 2; }));
  EXPECT_TRUE(ShowsTheBoxesAsTheyAre());
  QTest::qWait(40);
  EXPECT_EQ(repaints, 2) << "two steps that waited gave one repaint";

  now += 20ms;
  Step({125, 100});
  EXPECT_EQ(repaints, 3) << "a step a frame after the last repaint repaints at once";
  now += 1ms;
  Step({130, 105});
  Release({130, 105}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(repaints, 4) << "the release shows the step that waited";
  EXPECT_TRUE(ShowsTheBoxesAsTheyAre());
  EXPECT_EQ(window_system.input, window_system.bounding);

  now += 1ms;
  p1.Left += 3;
  form->Repaint();
  EXPECT_EQ(repaints, 5) << "at rest every repaint runs at once";
  QTest::qWait(40);
  EXPECT_EQ(repaints, 5) << "nothing was left to repaint later";
}

// A box repaint or a fill during the drag paints over the frame as it is: the repaint that waits
// runs first, so the frame never shows a box at an old place beside one at its new place.
TEST_F(DragPacingTest, ABoxRepaintOrAFillRunsTheRepaintThatWaitsFirst) {
  Press({62, 62}, Qt::LeftButton, Qt::LeftButton);
  Step({100, 90});
  Step({110, 95});
  ASSERT_EQ(repaints, 1);
  form->RepaintBox(p0);
  EXPECT_EQ(repaints, 3) << "the whole repaint, then the box's";
  EXPECT_TRUE(ShowsTheBoxesAsTheyAre());

  Step({120, 100});
  form->FillBox(p0, core::kWhite);
  EXPECT_EQ(repaints, 4);
  QImage expected = PaintedReference();
  for (int y = p0.Top; y < p0.Top + p0.Height; ++y) {
    for (int x = p0.Left; x < p0.Left + p0.Width; ++x) expected.setPixel(x, y, 0xFFFFFFFF);
  }
  EXPECT_EQ(form->BackBuffer(), expected);
  Release({120, 100}, Qt::LeftButton, Qt::NoButton);
}

}  // namespace
}  // namespace qt
