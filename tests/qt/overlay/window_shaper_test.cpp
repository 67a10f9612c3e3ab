#include "qt/overlay/window_shaper.h"

#include <gtest/gtest.h>

#include "core/geometry.h"
#include "raster/dirty_rows.h"
#include "raster/frame_compositor.h"
#include "raster/image.h"
#include "raster/raster_canvas.h"
#include "tests/doubles/platform_doubles.h"

namespace qt {
namespace {

class WindowShaperTest : public testing::Test {
 protected:
  void SetUp() override { frame.Resize({40, 30}); }

  // A frame with one red square at (x, y).
  void Paint(int x, int y) {
    (void)frame.PaintAll(
        [&](raster::Image& image, const core::Rect& area, raster::DirtyRows& painted) {
          raster::RasterCanvas canvas(image, core::Point{0, 0}, area, &painted);
          canvas.SetBrushColour(core::kRed);
          canvas.FillRect(x, y, x + 4, y + 4);
        });
  }

  doubles::RecordingWindowSystem window_system;
  raster::FrameCompositor frame;
  qt::NativeWindow window = 0;
  qt::WindowShaper shaper{
      window_system, frame, [this] { return window; }, [] { return std::vector<core::Rect>{}; },
      [this](const std::vector<core::Rect>& drawn) { shown_again.push_back(drawn); }};
  std::vector<std::vector<core::Rect>> shown_again;
};

TEST_F(WindowShaperTest, AShapeWaitsForTheNativeWindow) {
  Paint(5, 5);
  shaper.FrameChanged(false);
  EXPECT_TRUE(shaper.Pending());
  EXPECT_EQ(window_system.shape_count, 0);
  window = 7;
  shaper.ApplyPending(false);
  EXPECT_FALSE(shaper.Pending());
  const std::vector<core::Rect> square{{5, 5, 4, 4}};
  EXPECT_EQ(window_system.bounding, square);
  EXPECT_EQ(window_system.input, square);
}

// Transparent pixels are only see-through where the window has an alpha channel and a
// compositing manager draws the screen: only there does the window go without a bounding shape,
// and only there does a drag let every shape wait; elsewhere the bounding shape follows each step.
TEST_F(WindowShaperTest, OnlyWithAlphaAndACompositorIsTheWindowShownWhole) {
  window = 7;
  struct Case {
    bool alpha;
    bool compositor;
    bool whole;
  };
  int x = 0;
  for (const Case c :
       {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << ", compositor " << c.compositor);
    window_system.alpha_channel = c.alpha;
    window_system.compositor = c.compositor;
    shaper.FollowCompositor();
    EXPECT_EQ(shaper.Composited(), c.whole);
    EXPECT_EQ(window_system.bounding_cleared, c.whole);
    x += 6;
    Paint(x, 10);
    const std::vector<core::Rect> square{{x, 10, 4, 4}};
    const int shapes = window_system.shape_count;
    shaper.FrameChanged(true);
    if (c.whole) {
      EXPECT_EQ(window_system.shape_count, shapes);
    } else {
      EXPECT_EQ(window_system.bounding, square);
    }
    shaper.DragEnded();
    EXPECT_EQ(window_system.bounding_cleared, c.whole);
    if (!c.whole) {
      EXPECT_EQ(window_system.bounding, square);
    }
    EXPECT_EQ(window_system.input, square);
    x += 6;
    Paint(x, 10);
    shaper.FrameChanged(false);
    EXPECT_EQ(window_system.input, (std::vector<core::Rect>{{x, 10, 4, 4}}));
    EXPECT_EQ(window_system.last_shape->parts,
              c.whole ? qt::ShapeParts::Input : qt::ShapeParts::Both);
  }
}

// A compositing manager may drop the window's pixels when the window manager's frame takes the new
// bounding shape after them: once the frame has it, the drawn pixels are shown again, once.
TEST_F(WindowShaperTest, BeneathACompositorTheDrawnPixelsShowAgainOnceTheFrameIsReshaped) {
  window = 7;
  struct Case {
    bool alpha;
    bool compositor;
  };
  int x = 2;
  for (const Case c :
       {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(testing::Message() << "alpha " << c.alpha << ", compositor " << c.compositor);
    window_system.alpha_channel = c.alpha;
    window_system.compositor = c.compositor;
    shaper.FollowCompositor();
    shown_again.clear();
    x += 6;
    Paint(x, 3);
    shaper.FrameChanged(false);
    EXPECT_TRUE(shown_again.empty()) << "before the frame has the shape";
    window_system.ReshapeFrame();
    window_system.ReshapeFrame();
    using Shown = std::vector<std::vector<core::Rect>>;
    // Where the window is shown whole, no bounding shape reaches the frame.
    const Shown expected = c.compositor && !c.alpha ? Shown{{{x, 3, 4, 4}}} : Shown{};
    EXPECT_EQ(shown_again, expected);
  }
  // Without an alpha channel a drag reshapes at each step, which presents what it changed: the
  // drawn pixels are shown again only once the drag has ended.
  window_system.alpha_channel = false;
  shaper.FollowCompositor();
  shown_again.clear();
  Paint(30, 3);
  shaper.FrameChanged(true);
  window_system.ReshapeFrame();
  EXPECT_TRUE(shown_again.empty());
  shaper.DragEnded();
  EXPECT_EQ(shown_again.size(), 1U);
}

}  // namespace
}  // namespace qt
