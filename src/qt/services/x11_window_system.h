#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "qt/services/shared_images.h"
#include "qt/services/window_system.h"
#include "qt/services/zero_pages.h"

struct _XDisplay;

namespace qt {

class XcbEventWatch;

// The window-system services on X11 (the Shape extension and the EWMH conventions), over an open
// connection that outlives this object. A compositing manager is the owner of the screen's
// _NET_WM_CM_S selection; its changes are seen through the XFixes extension, and arrive only
// when the connection is the one Qt's event loop reads.
class X11WindowSystem final : public WindowSystem {
 public:
  explicit X11WindowSystem(_XDisplay& display);
  ~X11WindowSystem() override;
  X11WindowSystem(const X11WindowSystem&) = delete;
  X11WindowSystem& operator=(const X11WindowSystem&) = delete;

  void SetShape(NativeWindow window, const std::vector<core::Rect>& rects,
                ShapeParts parts) override;
  void ClearShape(NativeWindow window, ShapeParts parts) override;
  void WhenFrameReshaped(NativeWindow window, std::function<void()> taken) override;
  [[nodiscard]] bool FollowsPointerEverywhere() const override { return !xwayland_; }
  std::size_t ReleaseZeroPages(std::span<const std::byte> buffer) override {
    return qt::ReleaseZeroPages(buffer);
  }
  void SetStayOnTop(NativeWindow window, bool on_top) override;
  [[nodiscard]] bool HasAlphaChannel(NativeWindow window) const override;
  [[nodiscard]] bool CompositorActive() const override;
  void WatchCompositor(std::function<void()> changed) override;
  [[nodiscard]] SharedImages* Shared() override { return shared_.get(); }
  void SetShared(std::unique_ptr<SharedImages> shared) { shared_ = std::move(shared); }

 private:
  // The outermost ancestor of the window below the root: the window manager's frame, or the window
  // itself where it has none. Also the offset of the window within it.
  struct Frame {
    unsigned long window = 0;
    int x = 0;
    int y = 0;
  };
  [[nodiscard]] Frame FrameOf(NativeWindow window) const;
  // Gives the frame around the window the window's input shape, and keeps doing so whenever the
  // window manager reparents or maps the window.
  void ShareInputShapeWithFrame(NativeWindow window);
  void CopyInputShapeToFrame();

  _XDisplay* display_;
  unsigned long compositor_selection_;  // the _NET_WM_CM_S<screen> atom
  // The server is XWayland, whose windows the Wayland compositor always composites.
  bool xwayland_ = false;
  // The Shape extension's first event code; -1 without it.
  int shape_event_base_ = -1;
  std::unique_ptr<XcbEventWatch> compositor_watch_;
  // The outermost frame whose shape changes are selected, and the call waiting for the next one.
  unsigned long watched_frame_ = 0;
  std::function<void()> frame_reshaped_;
  std::unique_ptr<XcbEventWatch> frame_watch_;
  // The window whose input shape its frame shares, and that frame (0 while it has none).
  NativeWindow input_window_ = 0;
  Frame input_frame_;
  std::unique_ptr<XcbEventWatch> reparent_watch_;
  std::unique_ptr<SharedImages> shared_;
};

}  // namespace qt
