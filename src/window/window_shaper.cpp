#include "window/window_shaper.h"

#include <utility>

namespace toolkit {

WindowShaper::WindowShaper(platform::WindowSystem& window_system, FrameCompositor& frame,
                           WindowId window, ChildRects children, ShowAgain show_again)
    : window_system_(window_system),
      frame_(frame),
      window_(std::move(window)),
      children_(std::move(children)),
      show_again_(std::move(show_again)) {}

void WindowShaper::ShowAgainWhenFrameReshaped(platform::NativeWindow window) {
  if (!beneath_compositor_) return;
  window_system_.WhenFrameReshaped(window, [this] { show_again_(frame_.Shape()); });
}

void WindowShaper::Rescan() {
  if (frame_.NewShape(children_())) pending_ = true;
}

void WindowShaper::FrameChanged(bool dragging) {
  if (!(composited_ && dragging)) {
    Rescan();
    ApplyPending(dragging);
    return;
  }
  // Not even the scan runs until the drag ends.
  const platform::NativeWindow window = window_();
  if (bounding_lifted_ || window == 0) return;
  window_system_.ClearShape(window, platform::ShapeParts::Bounding);
  bounding_lifted_ = true;
  ShowAgainWhenFrameReshaped(window);
}

void WindowShaper::ApplyPending(bool dragging) {
  const platform::NativeWindow window = window_();
  if (!pending_ || window == 0) return;
  window_system_.SetShape(window, frame_.Shape(),
                          dragging ? platform::ShapeParts::Bounding : platform::ShapeParts::Both);
  pending_ = false;
  input_stale_ = dragging;
  // Not at each step of a drag: the step presents what it changed, and the end of the drag shows
  // the drawn pixels again.
  if (!dragging) ShowAgainWhenFrameReshaped(window);
}

void WindowShaper::DragEnded() {
  const platform::NativeWindow window = window_();
  if (window == 0) return;
  if (bounding_lifted_) {
    Rescan();
    pending_ = true;
    bounding_lifted_ = false;
  }
  if (pending_) {
    ApplyPending(false);
  } else if (input_stale_) {
    window_system_.SetShape(window, frame_.Shape(), platform::ShapeParts::Input);
    input_stale_ = false;
    // The drag's last bounding shape has reached the window manager's frame by now.
    if (beneath_compositor_) show_again_(frame_.Shape());
  }
}

void WindowShaper::FollowCompositor() {
  const platform::NativeWindow window = window_();
  beneath_compositor_ = window_system_.CompositorActive();
  composited_ = window != 0 && window_system_.HasAlphaChannel(window) && beneath_compositor_;
  if (!beneath_compositor_ && window != 0) window_system_.WhenFrameReshaped(window, {});
  if (composited_ || !bounding_lifted_) return;
  // The compositor stopped during a drag: without the bounding shape the key pixels would show.
  Rescan();
  window_system_.SetShape(window, frame_.Shape(), platform::ShapeParts::Bounding);
  bounding_lifted_ = false;
  pending_ = false;
  input_stale_ = true;
}

}  // namespace toolkit
