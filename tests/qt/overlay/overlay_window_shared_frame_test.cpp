/*
 * Checks how the overlay window hands its drawn frame to a window system that shares image memory.
 * The fixture sets up a compositor and a fake sharer, puts a child widget over one corner and
 * empties the fake's logs, so that a test reads what its own repaints caused. The tests compare
 * the recorded puts with the pixels that changed in the back buffer. They also cover the cases
 * where no put is made: no compositor, and a server that refuses to share.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "tests/qt/overlay/overlay_window_fixture.h"
#include "tests/raster/shape_coverage.h"

namespace qt {
namespace {

// Beneath a compositing manager, with a window system that shares memory: a panel-like child
// widget covers the top-left corner.
class SharedFrameTest : public OverlayWindowTest {
 protected:
  void SetUp() override {
    // Set before the base set-up, so that the form meets the compositor and the shared memory from
    // its start.
    window_system.compositor = true;
    window_system.shared = &shared;
    OverlayWindowTest::SetUp();
    child = new QWidget(form.get());
    child->setGeometry(kChild.x, kChild.y, kChild.width, kChild.height);
    child->show();
    // The events of showing the child are delivered first; clearing the logs earlier would count
    // the repaints they cause.
    QCoreApplication::processEvents();
    shared.puts.clear();
    shared.events.clear();
  }
  // The frame holds shared memory until the form goes.
  void TearDown() override { form.reset(); }

  // The pixels that differ between two frames.
  static std::vector<bool> Changed(const QImage& before, const QImage& after) {
    // Row by row, so in a frame 200 wide the pixel (120, 90) is at 90 * 200 + 120 = 18120.
    std::vector<bool> changed;
    for (int y = 0; y < after.height(); ++y) {
      for (int x = 0; x < after.width(); ++x)
        changed.push_back(before.pixel(x, y) != after.pixel(x, y));
    }
    return changed;
  }

  static constexpr core::Rect kChild{0, 0, 40, 30};
  // Destroyed before the members of the base fixture, so the form has to be reset in TearDown,
  // while this still exists.
  doubles::FakeSharedImages shared;
  QWidget* child = nullptr;
};

TEST_F(SharedFrameTest, TheFrameGoesFromSharedMemoryAndWaitsUntilTheServerReadIt) {
  ASSERT_EQ(shared.blocks.size(), 1U);
  EXPECT_EQ(reinterpret_cast<const std::byte*>(form->BackBuffer().constBits()),
            shared.blocks.front().get());
  EXPECT_EQ(shared.exposure_window, form->winId()) << "exposures are drawn from the frame";

  for (const QPoint to : {QPoint(10, 8), QPoint(120, 90)}) {
    SCOPED_TRACE(std::to_string(to.x()) + "," + std::to_string(to.y()));
    // A deep copy: the repaint writes to the same memory, and a shallow one would change with it.
    const QImage before = form->BackBuffer().copy();
    p1.Left = to.x();
    p1.Top = to.y();
    line_to = to;
    form->Repaint();
    ASSERT_FALSE(shared.puts.empty());
    const std::vector<core::Rect>& put = shared.puts.back().rects;
    EXPECT_EQ(shared.puts.back().window, form->winId());
    // The rule runs one way: a changed pixel must be covered, but a covered pixel need not have
    // changed. The point (10, 8) lies beneath the child and (120, 90) well outside it.
    const std::vector<bool> covered = raster::CoveredPixels(put, 200, 150);
    const std::vector<bool> changed = Changed(before, form->BackBuffer());
    for (int y = 0; y < 150; ++y) {
      for (int x = 0; x < 200; ++x) {
        const bool on_child = x < kChild.x + kChild.width && y < kChild.y + kChild.height;
        const bool is_covered = covered[static_cast<std::size_t>(y * 200 + x)];
        if (on_child) {
          ASSERT_FALSE(is_covered) << "the child's pixels are Qt's, at " << x << "," << y;
        } else if (changed[static_cast<std::size_t>(y * 200 + x)]) {
          ASSERT_TRUE(is_covered) << "a changed pixel is put, at " << x << "," << y;
        }
      }
    }
  }
  EXPECT_EQ(shared.events, (std::vector<std::string>{"wait", "put", "wait", "put"}))
      << "each repaint writes the frame only once the put before it was read";
}

TEST_F(SharedFrameTest, WithoutACompositorTheFrameGoesThroughQt) {
  window_system.SetCompositor(false);
  // Drops whatever the switch itself put, so that the repaint alone is judged.
  shared.puts.clear();
  p1.Left += 20;
  form->Repaint();
  EXPECT_TRUE(shared.puts.empty()) << "each shape change uncovers what Qt's path draws anyway";
  window_system.SetCompositor(true);
  p1.Left += 20;
  form->Repaint();
  EXPECT_FALSE(shared.puts.empty());
}

class UnsharedFrameTest : public SharedFrameTest {
 protected:
  void SetUp() override {
    // Must come before the base set-up, which hands the sharer to the window system.
    shared.refuse = true;
    SharedFrameTest::SetUp();
  }
};

TEST_F(UnsharedFrameTest, WhereTheServerCannotShareMemoryQtTakesTheFrame) {
  p1.Left += 20;
  form->Repaint();
  EXPECT_TRUE(shared.puts.empty());
  EXPECT_EQ(form->BackBuffer(), Reference()) << "the frame is drawn all the same";
}

}  // namespace
}  // namespace qt
