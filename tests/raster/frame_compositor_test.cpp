/*
 * Drives a FrameCompositor through resizing, repainting, filling and handing out its window shape,
 * and checks both the frame's pixels and the changes reported. A repaint clears the area, calls a
 * painter with the frame, that area and a DirtyRows to record into, and returns what changed, old
 * drawing included. Pixels in the key colour count as see-through, which decides hit tests,
 * copying and the shape. The shape is checked against a separate scan of the whole frame, so
 * missed changes show up as a difference.
 */
#include "raster/frame_compositor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/geometry.h"
#include "raster/image.h"
#include "raster/raster_canvas.h"

namespace raster {
namespace {

// Paints one filled rectangle per pass, where the test says.
struct RectPainter {
  core::Rect rect;
  core::Colour colour = core::kRed;
  // The canvas gets the area as its clip and painted as its record, so the rectangle may reach
  // past the area without painting or reporting anything there.
  void operator()(Image& frame, const core::Rect& area, DirtyRows& painted) const {
    RasterCanvas canvas(frame, core::Point{0, 0}, area, &painted);
    canvas.SetBrushColour(colour);
    canvas.FillRect(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
  }
};

// Uses a fresh scanner that knows nothing of earlier frames, so the result depends on the present
// pixels alone and can serve as the reference for NewShape.
std::vector<core::Rect> FullScan(const Image& frame) {
  ShapeScanner scanner;
  scanner.Reset(frame.Width(), frame.Height());
  scanner.RescanAll(frame);
  return scanner.Rectangles();
}

TEST(FrameCompositorTest, ARepaintClearsWhatWasDrawnAndReportsOldAndNew) {
  FrameCompositor frame;
  EXPECT_TRUE(frame.Resize({100, 80}));
  // Asking for the size the frame already has reports no change.
  EXPECT_FALSE(frame.Resize({100, 80}));
  const DirtyRows& first = frame.PaintAll(RectPainter{core::Rect{10, 10, 5, 5}});
  EXPECT_EQ(first.Bounds(), (core::Rect{0, 0, 100, 80})) << "a new frame is all new";

  const DirtyRows& second = frame.PaintAll(RectPainter{core::Rect{50, 40, 5, 5}});
  // The old square spans 10 to 14 on both axes; the new one spans columns 50 to 54 and rows 40 to
  // 44. Their joint box starts at (10, 10) and ends before (55, 45), which gives 45 by 35.
  EXPECT_EQ(second.Bounds(), (core::Rect{10, 10, 45, 35}));
  EXPECT_TRUE(frame.IsKeyPixel({12, 12}));
  EXPECT_FALSE(frame.IsKeyPixel({52, 42}));
}

TEST(FrameCompositorTest, AnAreaRepaintAndAFillLeaveTheRestOfTheFrame) {
  FrameCompositor frame;
  frame.Resize({100, 80});
  (void)frame.PaintAll(RectPainter{core::Rect{10, 10, 60, 5}});
  const DirtyRows& area = frame.PaintArea(core::Rect{20, 0, 10, 80},
                                          RectPainter{core::Rect{0, 50, 100, 1}, core::kLime});
  // The painter draws only row 50, yet the whole area is reported, because the repaint covers all
  // of it.
  EXPECT_EQ(area.Bounds(), (core::Rect{20, 0, 10, 80}));
  // Column 12 lies outside the repainted columns 20 to 29, so the earlier red must survive.
  EXPECT_EQ(frame.Frame().Pixel(12, 12), core::ToArgb(core::kRed));
  EXPECT_EQ(frame.Frame().Pixel(25, 50), core::ToArgb(core::kLime));
  EXPECT_TRUE(frame.IsKeyPixel({5, 50})) << "the painter's rectangle is clipped to the area";

  // The fill reaches to column 110 and row 90, so the 100 by 80 frame cuts it to 10 by 10.
  EXPECT_EQ(frame.Fill(core::Rect{90, 70, 20, 20}, core::kAqua).Bounds(),
            (core::Rect{90, 70, 10, 10}));
  EXPECT_EQ(frame.Frame().Pixel(99, 79), core::ToArgb(core::kAqua));
  // The next full repaint clears the fill too.
  (void)frame.PaintAll(RectPainter{core::Rect{0, 0, 1, 1}});
  EXPECT_TRUE(frame.IsKeyPixel({99, 79}));
}

// The key colour stays the key however it gets into the frame: drawn or filled in fuchsia, a
// pixel is as see-through as one never drawn.
TEST(FrameCompositorTest, FuchsiaDrawnOrFilledIsAKeyPixel) {
  FrameCompositor frame;
  frame.Resize({40, 30});
  EXPECT_TRUE(frame.IsKeyPixel({20, 15})) << "a new frame is all key";
  (void)frame.PaintAll([](Image& image, const core::Rect& area, DirtyRows& painted) {
    // Both painters run within one pass, so the second draws fuchsia over red and not over a
    // cleared frame.
    RectPainter{core::Rect{0, 0, 40, 30}, core::kRed}(image, area, painted);
    RectPainter{core::Rect{10, 10, 5, 5}, core::kFuchsia}(image, area, painted);
  });
  EXPECT_TRUE(frame.IsKeyPixel({12, 12}));
  EXPECT_FALSE(frame.IsKeyPixel({5, 5}));
  (void)frame.Fill(core::Rect{0, 0, 4, 4}, core::kFuchsia);
  EXPECT_TRUE(frame.IsKeyPixel({2, 2}));
  EXPECT_EQ(frame.Frame().Pixel(2, 2), core::kKeyPixel) << "key pixels are transparent";
  const std::vector<core::Rect> shape = *frame.NewShape({});
  EXPECT_EQ(shape, FullScan(frame.Frame()));
  // Rows 0 to 3 have key pixels in columns 0 to 3, which leaves 36 columns from column 4. The band
  // ends at row 4, where the full width begins.
  EXPECT_EQ(shape.front(), (core::Rect{4, 0, 36, 4})) << "the fuchsia fill is cut out";
}

// Into a window's buffer go either only the drawn pixels, leaving what lies under key pixels
// there as it was, or every pixel, key pixels as transparent; the area is cut to both images.
TEST(FrameCompositorTest, WritesDrawnPixelsOrCopiesEveryPixelWithinTheArea) {
  FrameCompositor frame;
  frame.Resize({40, 30});
  (void)frame.PaintAll(RectPainter{core::Rect{3, 2, 9, 4}, core::kLime});
  constexpr std::uint32_t kStale = 0xFF123456;
  for (const bool every_pixel : {false, true}) {
    SCOPED_TRACE(every_pixel ? "CopyPixels" : "WriteDrawnPixels");
    // A new target for each pass keeps the first method's pixels from hiding a mistake in the
    // second.
    Image target = Image::Zeroed({30, 30});
    target.Fill(kStale);
    // Narrower than the drawn rectangle and taller than both images: columns 8 to 11 of the
    // drawing must stay out, and rows past 29 must be cut off.
    const core::Rect area{0, 0, 8, 40};
    if (every_pixel) {
      frame.CopyPixels(target, area);
    } else {
      frame.WriteDrawnPixels(target, area);
    }
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        const bool drawn = x >= 3 && x < 8 && y >= 2 && y < 6;
        const bool in_area = x < 8;
        // Drawn pixels are the same for both methods. They differ only on key pixels inside the
        // area, which CopyPixels overwrites and WriteDrawnPixels leaves stale.
        const std::uint32_t expected = drawn                    ? core::ToArgb(core::kLime)
                                       : every_pixel && in_area ? core::kKeyPixel
                                                                : kStale;
        ASSERT_EQ(target.Pixel(x, y), expected) << x << "," << y;
      }
    }
  }
}

TEST(FrameCompositorTest, TheShapeIsHandedOutWhenItChangesAndMatchesAFullScan) {
  FrameCompositor frame;
  frame.Resize({64, 48});
  (void)frame.PaintAll(RectPainter{core::Rect{3, 4, 10, 6}});
  const core::Rect panel{40, 0, 20, 20};
  const auto first = frame.NewShape({&panel, 1});
  ASSERT_TRUE(first.has_value());
  // Neither the frame nor the extra rectangle has changed since the last call, so there is nothing
  // to hand out.
  EXPECT_FALSE(frame.NewShape({&panel, 1}).has_value()) << "unchanged";

  // Several changes between two shapes: the shape catches up with all of them.
  (void)frame.PaintAll(RectPainter{core::Rect{20, 30, 4, 4}});
  (void)frame.Fill(core::Rect{0, 40, 8, 8}, core::kLime);
  // Asked for without the panel, so the result can be compared with a scan of the frame alone.
  const auto second = frame.NewShape({});
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(*second, FullScan(frame.Frame()));

  // The pixels stay as they are; only the memory of having handed out the shape is dropped.
  frame.ForgetShape();
  EXPECT_TRUE(frame.NewShape({}).has_value()) << "a new native window needs it again";
}

}  // namespace
}  // namespace raster
