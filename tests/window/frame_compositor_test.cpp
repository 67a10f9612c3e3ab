#include "raster/frame_compositor.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "raster/raster_canvas.h"

namespace toolkit {
namespace {

// Paints one filled rectangle per pass, where the test says.
struct RectPainter {
  QRect rect;
  core::Colour colour = core::kRed;
  void operator()(QImage& frame, const QRect& area, DirtyRows& painted) const {
    RasterCanvas canvas(frame, QPoint(0, 0), area, &painted);
    canvas.SetBrushColour(colour);
    canvas.FillRect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
  }
};

std::vector<core::Rect> FullScan(const QImage& frame) {
  ShapeScanner scanner;
  scanner.Reset(frame.width(), frame.height());
  scanner.RescanAll(frame);
  return scanner.Rectangles();
}

// Pages of the image's pixels that the process has touched (read or written).
std::size_t ResidentPages(const QImage& image) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto bits = reinterpret_cast<std::uintptr_t>(image.constBits());
  const std::uintptr_t start = bits & ~(page - 1);
  const std::size_t length = static_cast<std::size_t>(image.sizeInBytes()) + (bits - start);
  std::vector<unsigned char> resident((length + page - 1) / page);
  if (mincore(reinterpret_cast<void*>(start), length, resident.data()) != 0) return SIZE_MAX;
  std::size_t count = 0;
  for (const unsigned char flags : resident) count += flags & 1U;
  return count;
}

// The frame is as large as the screen but takes memory only where something is drawn: a start
// (a first repaint, the shape, a whole-frame present, pointer hit tests everywhere) touches no
// page of it beyond the rows of the figure.
TEST(FrameCompositorTest, AStartTouchesOnlyThePagesOfWhatIsDrawn) {
  FrameCompositor frame;
  frame.Resize({3840, 2160});
  const QRect figure(100, 1000, 40, 40);
  const DirtyRows& changed = frame.PaintAll(RectPainter{figure});
  ASSERT_EQ(changed.Bounds(), (DirtyRows::Rect{0, 0, 3840, 2160}));
  ASSERT_TRUE(frame.NewShape({}).has_value());
  QImage with_alpha(frame.Bounds().size(), QImage::Format_ARGB32_Premultiplied);
  frame.CopyPixels(with_alpha, frame.Bounds());
  QImage without_alpha(frame.Bounds().size(), QImage::Format_RGB32);
  frame.WriteDrawnPixels(without_alpha, frame.Bounds());
  for (int y = 0; y < 2160; y += 7) {
    for (int x = 0; x < 3840; x += 97) {
      ASSERT_EQ(frame.IsKeyPixel({x, y}), !figure.contains(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(with_alpha.pixel(120, 1020), core::ToFramePixel(core::kRed));
  EXPECT_EQ(qAlpha(with_alpha.pixel(2000, 500)), 0);
  // 40 rows of 15,360 bytes lie on at most 152 pages of 4 KiB; the frame has 8,100.
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t figure_pages = (40 * 3840 * 4 + page - 1) / page + 2;
  EXPECT_LE(ResidentPages(frame.Image()), figure_pages);
}

TEST(FrameCompositorTest, ARepaintClearsWhatWasDrawnAndReportsOldAndNew) {
  FrameCompositor frame;
  EXPECT_TRUE(frame.Resize({100, 80}));
  EXPECT_FALSE(frame.Resize({100, 80}));
  const DirtyRows& first = frame.PaintAll(RectPainter{QRect(10, 10, 5, 5)});
  EXPECT_EQ(first.Bounds(), (DirtyRows::Rect{0, 0, 100, 80})) << "a new frame is all new";

  const DirtyRows& second = frame.PaintAll(RectPainter{QRect(50, 40, 5, 5)});
  EXPECT_EQ(second.Bounds(), (DirtyRows::Rect{10, 10, 55, 45}));
  EXPECT_TRUE(frame.IsKeyPixel({12, 12}));
  EXPECT_FALSE(frame.IsKeyPixel({52, 42}));
}

TEST(FrameCompositorTest, AnAreaRepaintAndAFillLeaveTheRestOfTheFrame) {
  FrameCompositor frame;
  frame.Resize({100, 80});
  (void)frame.PaintAll(RectPainter{QRect(10, 10, 60, 5)});
  const DirtyRows& area =
      frame.PaintArea(QRect(20, 0, 10, 80), RectPainter{QRect(0, 50, 100, 1), core::kLime});
  EXPECT_EQ(area.Bounds(), (DirtyRows::Rect{20, 0, 30, 80}));
  EXPECT_EQ(frame.Image().pixel(12, 12), core::ToArgb(core::kRed));
  EXPECT_EQ(frame.Image().pixel(25, 50), core::ToArgb(core::kLime));
  EXPECT_TRUE(frame.IsKeyPixel({5, 50})) << "the painter's rectangle is clipped to the area";

  EXPECT_EQ(frame.Fill(QRect(90, 70, 20, 20), core::kAqua).Bounds(),
            (DirtyRows::Rect{90, 70, 100, 80}));
  EXPECT_EQ(frame.Image().pixel(99, 79), core::ToArgb(core::kAqua));
  // The next full repaint clears the fill too.
  (void)frame.PaintAll(RectPainter{QRect(0, 0, 1, 1)});
  EXPECT_TRUE(frame.IsKeyPixel({99, 79}));
}

// The key colour stays the key however it gets into the frame: drawn or filled in fuchsia, a
// pixel is as see-through as one never drawn.
TEST(FrameCompositorTest, FuchsiaDrawnOrFilledIsAKeyPixel) {
  FrameCompositor frame;
  frame.Resize({40, 30});
  EXPECT_TRUE(frame.IsKeyPixel({20, 15})) << "a new frame is all key";
  (void)frame.PaintAll([](QImage& image, const QRect& area, DirtyRows& painted) {
    RectPainter{QRect(0, 0, 40, 30), core::kRed}(image, area, painted);
    RectPainter{QRect(10, 10, 5, 5), core::kFuchsia}(image, area, painted);
  });
  EXPECT_TRUE(frame.IsKeyPixel({12, 12}));
  EXPECT_FALSE(frame.IsKeyPixel({5, 5}));
  (void)frame.Fill(QRect(0, 0, 4, 4), core::kFuchsia);
  EXPECT_TRUE(frame.IsKeyPixel({2, 2}));
  EXPECT_EQ(frame.Image().pixel(2, 2), core::kKeyPixel) << "key pixels are transparent";
  const std::vector<core::Rect> shape = *frame.NewShape({});
  EXPECT_EQ(shape, FullScan(frame.Image()));
  EXPECT_EQ(shape.front(), (core::Rect{4, 0, 36, 4})) << "the fuchsia fill is cut out";
}

// Into a window's buffer go either only the drawn pixels, leaving what lies under key pixels
// there as it was, or every pixel, key pixels as transparent; the area is cut to both images.
TEST(FrameCompositorTest, WritesDrawnPixelsOrCopiesEveryPixelWithinTheArea) {
  FrameCompositor frame;
  frame.Resize({40, 30});
  (void)frame.PaintAll(RectPainter{QRect(3, 2, 9, 4), core::kLime});
  constexpr std::uint32_t kStale = 0xFF123456;
  for (const bool every_pixel : {false, true}) {
    SCOPED_TRACE(every_pixel ? "CopyPixels" : "WriteDrawnPixels");
    QImage target(30, 30, QImage::Format_ARGB32_Premultiplied);
    target.fill(kStale);
    const QRect area(0, 0, 8, 40);
    if (every_pixel) {
      frame.CopyPixels(target, area);
    } else {
      frame.WriteDrawnPixels(target, area);
    }
    for (int y = 0; y < 30; ++y) {
      for (int x = 0; x < 30; ++x) {
        const bool drawn = x >= 3 && x < 8 && y >= 2 && y < 6;
        const bool in_area = x < 8;
        const std::uint32_t expected = drawn                    ? core::ToArgb(core::kLime)
                                       : every_pixel && in_area ? core::kKeyPixel
                                                                : kStale;
        ASSERT_EQ(target.pixel(x, y), expected) << x << "," << y;
      }
    }
  }
}

TEST(FrameCompositorTest, TheShapeIsHandedOutWhenItChangesAndMatchesAFullScan) {
  FrameCompositor frame;
  frame.Resize({64, 48});
  (void)frame.PaintAll(RectPainter{QRect(3, 4, 10, 6)});
  const core::Rect panel{40, 0, 20, 20};
  const auto first = frame.NewShape({&panel, 1});
  ASSERT_TRUE(first.has_value());
  EXPECT_FALSE(frame.NewShape({&panel, 1}).has_value()) << "unchanged";

  // Several changes between two shapes: the shape catches up with all of them.
  (void)frame.PaintAll(RectPainter{QRect(20, 30, 4, 4)});
  (void)frame.Fill(QRect(0, 40, 8, 8), core::kLime);
  const auto second = frame.NewShape({});
  ASSERT_TRUE(second.has_value());
  EXPECT_EQ(*second, FullScan(frame.Image()));

  frame.ForgetShape();
  EXPECT_TRUE(frame.NewShape({}).has_value()) << "a new native window needs it again";
}

}  // namespace
}  // namespace toolkit
