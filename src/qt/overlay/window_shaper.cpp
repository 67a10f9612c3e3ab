#include "qt/overlay/window_shaper.h"

#include <utility>

namespace qt {

WindowShaper::WindowShaper(qt::WindowSystem& window_system, raster::FrameCompositor& frame,
                           WindowId window, ChildRects children, ShowAgain show_again)
    : window_system_(window_system),
      frame_(frame),
      window_(std::move(window)),
      children_(std::move(children)),
      show_again_(std::move(show_again)) {}

void WindowShaper::ShowAgainWhenFrameReshaped(qt::NativeWindow window) {
  if (!beneath_compositor_) return;
  window_system_.WhenFrameReshaped(window, [this] { show_again_(frame_.Shape()); });
}

void WindowShaper::Rescan() {
  if (frame_.NewShape(children_())) pending_ = true;
}

void WindowShaper::ReshapeNow() {
  Rescan();
  pending_ = true;
  ApplyPending(false);
}

void WindowShaper::FrameChanged(bool dragging) {
  if (composited_ && dragging) {
    // The drag holds the pointer and nothing is cut out: not even the scan runs until it ends.
    input_stale_ = true;
    return;
  }
  Rescan();
  ApplyPending(dragging);
}

void WindowShaper::ApplyPending(bool dragging) {
  const qt::NativeWindow window = window_();
  if (!pending_ || window == 0) return;
  if (composited_) {
    window_system_.SetShape(window, frame_.Shape(), qt::ShapeParts::Input);
    pending_ = false;
    input_stale_ = false;
    return;
  }
  window_system_.SetShape(window, frame_.Shape(),
                          dragging ? qt::ShapeParts::Bounding : qt::ShapeParts::Both);
  pending_ = false;
  input_stale_ = dragging;
  // Not at each step of a drag: the step presents what it changed, and the end of the drag shows
  // the drawn pixels again.
  if (!dragging) ShowAgainWhenFrameReshaped(window);
}

void WindowShaper::DragEnded() {
  const qt::NativeWindow window = window_();
  if (window == 0) return;
  if (composited_) {
    if (!input_stale_) return;
    ReshapeNow();
    return;
  }
  if (pending_) {
    ApplyPending(false);
    return;
  }
  if (!input_stale_) return;
  window_system_.SetShape(window, frame_.Shape(), qt::ShapeParts::Input);
  input_stale_ = false;
  // The drag's last bounding shape has reached the window manager's frame by now.
  if (beneath_compositor_) show_again_(frame_.Shape());
}

void WindowShaper::FollowCompositor() {
  const qt::NativeWindow window = window_();
  beneath_compositor_ = window_system_.CompositorActive();
  const bool was_composited = composited_;
  composited_ = window != 0 && window_system_.HasAlphaChannel(window) && beneath_compositor_;
  if (!beneath_compositor_ && window != 0) window_system_.WhenFrameReshaped(window, {});
  if (window == 0 || composited_ == was_composited) return;
  if (composited_) {
    // The compositor shows the key pixels as transparent: the window is shown whole, and only its
    // input shape follows the frame. A compositor redraws what a changed bounding shape uncovers
    // or hides, and some (picom 12) lose parts of the window that way; the window's damage alone
    // tells them exactly what changed.
    window_system_.ClearShape(window, qt::ShapeParts::Bounding);
    ReshapeNow();
    return;
  }
  // The compositor stopped: without the bounding shape the key pixels would show.
  Rescan();
  window_system_.SetShape(window, frame_.Shape(), qt::ShapeParts::Both);
  pending_ = false;
  input_stale_ = false;
}

}  // namespace qt
