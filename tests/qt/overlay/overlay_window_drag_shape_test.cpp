#include <gtest/gtest.h>

#include <vector>

#include "tests/qt/overlay/overlay_window_fixture.h"
#include "tests/raster/shape_coverage.h"

namespace qt {
namespace {

// The window shapes while a drag holds the pointer, with and without a compositing manager.

// While a drag holds the pointer, only what is shown follows each step; the input shape catches
// up when the drag ends, so the X server rebuilds one shape per step instead of two.
TEST_F(OverlayWindowTest, TheInputShapeWaitsForTheEndOfADrag) {
  p1.OnMouseMove = [this](toolkit::Component&, int x, int y) {
    p1.Left += x - 7;
    p1.Top += y - 7;
    form->Repaint();
  };
  const std::vector<core::Rect> before = window_system.input;
  Press({62, 62}, Qt::LeftButton, Qt::LeftButton);  // A's centre
  Move({100, 90}, Qt::LeftButton);
  ASSERT_EQ(window_system.last_shape->parts, qt::ShapeParts::Bounding);
  EXPECT_EQ(raster::CoveredPixels(window_system.bounding, 200, 150), NonKeyPixels(form->BackBuffer()));
  EXPECT_EQ(window_system.input, before);

  Release({100, 90}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(window_system.input, window_system.bounding);
  p1.Left += 5;
  form->Repaint();
  EXPECT_EQ(window_system.last_shape->parts, qt::ShapeParts::Both)
      << "outside a drag both shapes follow every repaint";
}

// Beneath a compositing manager the key pixels are transparent: the window has no bounding shape,
// its input shape follows the frame at rest and waits for the end of a drag. When the compositor
// stops, during a drag too, the bounding shape comes back at once and follows each step again;
// when it starts again the bounding shape goes.
TEST_F(OverlayWindowTest, BeneathACompositorOnlyTheInputShapeFollowsTheFrame) {
  p1.OnMouseMove = [this](toolkit::Component&, int x, int y) {
    p1.Left += x - 7;
    p1.Top += y - 7;
    form->Repaint();
  };
  window_system.SetCompositor(true);
  ASSERT_TRUE(form->Composited());
  EXPECT_TRUE(window_system.bounding_cleared);
  EXPECT_EQ(raster::CoveredPixels(window_system.input, 200, 150), NonKeyPixels(form->BackBuffer()));
  Press({62, 62}, Qt::LeftButton, Qt::LeftButton);  // A's centre
  const int shapes = window_system.shape_count;
  Move({100, 90}, Qt::LeftButton);
  Move({120, 100}, Qt::LeftButton);
  EXPECT_EQ(window_system.shape_count, shapes) << "no shape is set during the drag";
  Release({120, 100}, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(window_system.bounding_cleared);
  EXPECT_EQ(window_system.last_shape->parts, qt::ShapeParts::Input);
  EXPECT_EQ(raster::CoveredPixels(window_system.input, 200, 150), NonKeyPixels(form->BackBuffer()));
  p1.Left += 5;
  form->Repaint();
  EXPECT_EQ(window_system.last_shape->parts, qt::ShapeParts::Input)
      << "at rest only the input shape follows a repaint";
  EXPECT_EQ(raster::CoveredPixels(window_system.input, 200, 150), NonKeyPixels(form->BackBuffer()));

  Press({125, 100}, Qt::LeftButton, Qt::LeftButton);
  Move({60, 40}, Qt::LeftButton);
  window_system.SetCompositor(false);
  EXPECT_FALSE(form->Composited());
  EXPECT_FALSE(window_system.bounding_cleared);
  EXPECT_EQ(raster::CoveredPixels(window_system.bounding, 200, 150), NonKeyPixels(form->BackBuffer()));
  Move({50, 30}, Qt::LeftButton);
  EXPECT_EQ(window_system.last_shape->parts, qt::ShapeParts::Bounding);
  EXPECT_EQ(raster::CoveredPixels(window_system.bounding, 200, 150), NonKeyPixels(form->BackBuffer()));
  Release({50, 30}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(window_system.input, window_system.bounding);

  window_system.SetCompositor(true);
  EXPECT_TRUE(window_system.bounding_cleared);
  EXPECT_EQ(raster::CoveredPixels(window_system.input, 200, 150), NonKeyPixels(form->BackBuffer()));
}

}  // namespace
}  // namespace qt
