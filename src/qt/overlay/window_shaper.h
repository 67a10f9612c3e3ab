#pragma once

#include <functional>
#include <vector>

#include "core/geometry.h"
#include "qt/services/window_system.h"
#include "raster/frame_compositor.h"

namespace qt {

// Keeps the overlay window's X shapes in step with its frame. Without a compositing manager, or
// without an alpha channel, the bounding shape (what is shown) and the input shape (where the
// pointer is taken) are both exactly the frame's non-key pixels plus the child widgets at rest;
// during a drag, which holds the pointer whatever the input shape says, only the bounding shape
// follows each step, and the input shape catches up when the drag ends. Where the window has an
// alpha channel and a compositing manager draws the screen, the key pixels are transparent: the
// window then has no bounding shape at all, and only its input shape follows the frame, at rest;
// a drag lets it wait until the drag ends.
class WindowShaper {
 public:
  // The native window, 0 until it exists; the child widgets' rectangles in frame pixels.
  using WindowId = std::function<qt::NativeWindow()>;
  using ChildRects = std::function<std::vector<core::Rect>()>;
  // Shows the given pixels (frame pixels) of the frame on screen again.
  using ShowAgain = std::function<void(const std::vector<core::Rect>&)>;

  // None of the three is owned; all must outlive the shaper.
  WindowShaper(qt::WindowSystem& window_system, raster::FrameCompositor& frame, WindowId window,
               ChildRects children, ShowAgain show_again);

  // After a repaint: the shapes the frame now asks for, as far as a drag lets them wait.
  void FrameChanged(bool dragging);
  // Hands a shape that waited for the native window to it.
  void ApplyPending(bool dragging);
  // After a drag: the shapes it let lag behind.
  void DragEnded();
  // Reads again whether a compositing manager shows the window's transparent pixels.
  void FollowCompositor();

  [[nodiscard]] bool Composited() const { return composited_; }
  // A compositing manager draws the screen, whether or not the window has an alpha channel.
  [[nodiscard]] bool BeneathCompositor() const { return beneath_compositor_; }
  // A shape is computed but not yet given to the window.
  [[nodiscard]] bool Pending() const { return pending_; }

 private:
  void Rescan();
  // Scans the frame and gives the window its shapes now, whether or not they changed.
  void ReshapeNow();
  // A compositing manager may drop what a window showed when its window manager's frame takes a
  // new bounding shape, after the window's pixels have reached it: the drawn pixels are shown once
  // more when the frame has it.
  void ShowAgainWhenFrameReshaped(qt::NativeWindow window);

  qt::WindowSystem& window_system_;
  raster::FrameCompositor& frame_;
  WindowId window_;
  ChildRects children_;
  ShowAgain show_again_;
  bool pending_ = false;
  bool input_stale_ = false;
  bool composited_ = false;
  bool beneath_compositor_ = false;
};

}  // namespace qt
