// How much memory a full-screen frame takes: the process's resident pages, read with mincore(2).
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "core/geometry.h"
#include "raster/frame_compositor.h"
#include "raster/image.h"
#include "raster/raster_canvas.h"

namespace raster {
namespace {

// Paints one filled rectangle per pass, where the test says.
struct RectPainter {
  core::Rect rect;
  core::Colour colour = core::kRed;
  void operator()(Image& frame, const core::Rect& area, DirtyRows& painted) const {
    RasterCanvas canvas(frame, core::Point{0, 0}, area, &painted);
    canvas.SetBrushColour(colour);
    canvas.FillRect(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
  }
};

// Pages of the image's pixels that the process has touched (read or written).
std::size_t ResidentPages(const Image& image) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto bits = reinterpret_cast<std::uintptr_t>(image.Bits());
  const std::uintptr_t start = bits & ~(page - 1);
  const std::size_t length = image.SizeInBytes() + (bits - start);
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
  const core::Rect figure{100, 1000, 40, 40};
  const DirtyRows& changed = frame.PaintAll(RectPainter{figure});
  ASSERT_EQ(changed.Bounds(), (core::Rect{0, 0, 3840, 2160}));
  ASSERT_TRUE(frame.NewShape({}).has_value());
  // The window's buffers, with stale pixels in the one with alpha, which the copy overwrites.
  Image with_alpha = Image::Zeroed(frame.Frame().Dimensions());
  with_alpha.Fill(0xFF123456);
  frame.CopyPixels(with_alpha, frame.Bounds());
  Image without_alpha = Image::Zeroed(frame.Frame().Dimensions());
  frame.WriteDrawnPixels(without_alpha, frame.Bounds());
  for (int y = 0; y < 2160; y += 7) {
    for (int x = 0; x < 3840; x += 97) {
      ASSERT_EQ(frame.IsKeyPixel({x, y}), !core::Contains(figure, {x, y})) << x << "," << y;
    }
  }
  EXPECT_EQ(with_alpha.Pixel(120, 1020), core::ToFramePixel(core::kRed));
  EXPECT_EQ(with_alpha.Pixel(2000, 500) >> 24, 0U) << "alpha";
  // 40 rows of 15,360 bytes lie on at most 152 pages of 4 KiB; the frame has 8,100.
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t figure_pages = (40 * 3840 * 4 + page - 1) / page + 2;
  EXPECT_LE(ResidentPages(frame.Frame()), figure_pages);
}

}  // namespace
}  // namespace raster
