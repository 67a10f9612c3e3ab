/*
 * Drives a FramePainter without a window: closures in the fixture supply the device size, guard
 * the paint handlers, note the shown areas and collect posted work. Posted closures wait until a
 * test runs them, so a test decides what happens before the event loop's turn. Boxes are painted
 * in list order, later ones on top. Pixel (22, 17) lies in both squares and tells which box was
 * painted last, while (12, 12) lies in the lower one alone.
 */
#include "toolkit/frame_painter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/geometry.h"
#include "raster/canvas.h"
#include "raster/dirty_rows.h"
#include "raster/frame_compositor.h"

namespace toolkit {
namespace {

// A frame of 60 x 40 with two overlapping boxes, `lower` and `upper` above it, each filling its
// square; what the painter shows and posts is kept for the test to look at and run.
class FramePainterTest : public testing::Test {
 protected:
  void SetUp() override {
    // The squares span 10..24 by 10..24 and 20..34 by 15..29, so they overlap in 20..24 by 15..24.
    // Placing `lower` first puts it at the bottom of the stack.
    Place(lower, 10, 10, core::kRed);
    Place(upper, 20, 15, core::kLime);
  }

  void Place(PaintBox& box, int left, int top, core::Colour colour) {
    box.Left = left;
    box.Top = top;
    box.Width = 14;
    box.Height = 14;
    // The handler draws from (0, 0), so it relies on a canvas whose origin is the box's corner. It
    // reads the box's size when it runs, not when it is set.
    box.OnPaint = [this, &box, colour](raster::Canvas& canvas) {
      ++paints;
      canvas.SetBrushColour(colour);
      canvas.FillRect(0, 0, box.Width, box.Height);
    };
    boxes.push_back(&box);
  }

  void RunPosted() {
    std::vector<std::function<void()>> due;
    // The list is emptied before anything runs, so work posted by a running closure waits for the
    // next call instead of changing the vector being walked.
    due.swap(posted);
    for (const auto& run : due) run();
  }

  [[nodiscard]] std::uint32_t Pixel(int x, int y) const { return frame.Frame().Pixel(x, y); }

  raster::FrameCompositor frame;
  RepaintCycle cycle;
  std::vector<PaintBox*> boxes;
  PaintBox lower{"lower"};
  PaintBox upper{"upper"};
  core::Size size{60, 40};
  int paints = 0;
  int guarded = 0;
  std::vector<core::Rect> shown;
  std::vector<std::function<void()>> posted;
  // Declared last because it is built from the members above and has to be destroyed before them.
  FramePainter painter{
      frame, cycle, boxes,
      [this](const std::function<void()>& handler) {
        ++guarded;
        handler();
      },
      FramePainter::Window{
          .device_size = [this] { return size; },
          .show = [this](const raster::DirtyRows& changed) { shown.push_back(changed.Bounds()); },
          .post = [this](std::function<void()> run) { posted.push_back(std::move(run)); }}};
};

TEST_F(FramePainterTest, PaintsInStackingOrderAndABoxRepaintKeepsTheBoxesAboveOnTop) {
  painter.Repaint();
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(guarded, 2) << "every paint handler runs guarded";
  EXPECT_EQ(Pixel(22, 17), core::ToArgb(core::kLime));
  painter.RepaintBox(lower);
  // Two paints from the full repaint and two from this one, as the upper box overlaps the square.
  EXPECT_EQ(paints, 4) << "the box above is painted again inside the square";
  EXPECT_EQ(Pixel(22, 17), core::ToArgb(core::kLime));
  EXPECT_EQ(Pixel(12, 12), core::ToArgb(core::kRed));
  EXPECT_EQ(shown.back(), (core::Rect{10, 10, 14, 14})) << "only the box's square changed";
  upper.OnPaint = nullptr;  // a box without a handler is skipped
  painter.RepaintBox(lower);
  EXPECT_EQ(Pixel(22, 17), core::ToArgb(core::kRed));
}

TEST_F(FramePainterTest, ARepaintAskedForDuringThePassRunsOnceAfterItFromTheEventLoop) {
  std::vector<int> depth;
  int inside = 0;
  lower.OnPaint = [&](raster::Canvas&) {
    // Records how deeply the handler is nested: a repaint run inside the pass would record 2.
    depth.push_back(++inside);
    // Only the first paint asks for more; otherwise every repaint would request another.
    if (depth.size() == 1) {
      painter.Repaint();
      painter.RepaintBox(upper);
      painter.RequestRepaint();
    }
    --inside;
  };
  painter.Repaint();
  EXPECT_EQ(depth, std::vector<int>{1});
  ASSERT_EQ(posted.size(), 1u) << "the requests are coalesced into one post";
  painter.RequestRepaint();
  EXPECT_EQ(posted.size(), 1u);
  RunPosted();
  // Two entries of 1 mean that the second pass ran after the first had ended, not within it.
  EXPECT_EQ(depth, (std::vector<int>{1, 1}));
  EXPECT_TRUE(posted.empty());
}

TEST_F(FramePainterTest, AFillRunsARequestedRepaintFirstSoThatTheFillStays) {
  painter.Repaint();
  painter.RequestRepaint();
  // Counts from here on, leaving out the first repaint.
  paints = 0;
  painter.FillBox(upper, core::kAqua);
  EXPECT_EQ(paints, 2) << "the requested repaint ran before the fill";
  RunPosted();
  // A late repaint would raise the count to 4 and paint the box's lime over the fill.
  EXPECT_EQ(paints, 2) << "and the post finds nothing left to do";
  EXPECT_EQ(Pixel(22, 17), core::ToArgb(core::kAqua));
  painter.RepaintBox(upper);
  EXPECT_EQ(Pixel(22, 17), core::ToArgb(core::kLime));
}

TEST_F(FramePainterTest, ANewFrameSizeRepaintsAllOfItAndNothingOutsideTheFrameIsPainted) {
  painter.Repaint();
  size = core::Size{80, 50};
  // Only one box is asked for, but the painter finds the new size and repaints everything.
  painter.RepaintBox(upper);
  EXPECT_EQ(shown.back(), (core::Rect{0, 0, 80, 50}));
  EXPECT_EQ(Pixel(12, 12), core::ToArgb(core::kRed)) << "the box below is painted too";

  const std::size_t shows = shown.size();
  for (PaintBox* box : boxes) {
    // Column 80 is the first one past the frame, and a top of -30 with a height of 14 ends at -16,
    // so the boxes lie wholly outside.
    box->Left = 80;
    box->Top = -30;
  }
  paints = 0;
  painter.RepaintBox(lower);
  painter.FillBox(upper, core::kAqua);
  EXPECT_EQ(shown.size(), shows);
  EXPECT_EQ(paints, 0);
}

}  // namespace
}  // namespace toolkit
