#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "raster/frame_compositor.h"
#include "toolkit/dispatcher.h"
#include "toolkit/frame_painter.h"
#include "toolkit/monitor_follower.h"
#include "toolkit/overlay_window.h"
#include "toolkit/pointer_router.h"
#include "toolkit/repaint_cycle.h"
#include "win32/window/frame_presenter.h"
#include "win32/window/key_preview.h"
#include "win32/window/message_target.h"

namespace win32 {

// The overlay window: a WS_POPUP with WS_EX_LAYERED whose colour key, fuchsia, makes the key
// pixels invisible and lets the pointer through them, natively. Its frame is one DIB section that
// the portable paint pass draws; a repaint puts the changed rows on the window DC at once, in the
// caller's stack, and WM_PAINT copies the invalid part from the frame. The native window is made
// hidden with the object; the panel's controls are its children. Every coordinate is a device
// pixel of the client area.
class OverlayWindow final : public toolkit::OverlayWindow, public MessageTarget {
 public:
  OverlayWindow(HINSTANCE instance, toolkit::Dispatcher& dispatcher, std::string name = "Form1");
  ~OverlayWindow() override;

  void SetTitle(const std::string& title) override;
  void SetClientSize(std::int32_t width, std::int32_t height) override;
  void AddPaintBox(toolkit::PaintBox& box) override { router_.Add(box); }
  void RemovePaintBox(toolkit::PaintBox& box) override { router_.Remove(box); }
  void Repaint() override { painter_.Repaint(); }
  void RepaintBox(toolkit::PaintBox& box) override { painter_.RepaintBox(box); }
  void FillBox(toolkit::PaintBox& box, core::Colour colour) override {
    painter_.FillBox(box, colour);
  }
  // Repaints soon, from the event loop; several requests before then give one repaint.
  void RequestRepaint() { painter_.RequestRepaint(); }
  void ShowOverlay() override;
  void SetMonitor(platform::Monitor* monitor) override { follower_.SetMonitor(monitor); }
  void SetStayOnTop(bool on_top) override;
  [[nodiscard]] bool StayOnTop() const override { return stay_on_top_; }
  void RequestClose() override;
  void CancelCapture() override;
  [[nodiscard]] toolkit::PaintBox* CapturedBox() const override { return router_.Captured(); }
  [[nodiscard]] core::Point ClientOrigin() const override;

  [[nodiscard]] HWND Handle() const { return hwnd_; }
  [[nodiscard]] toolkit::PaintBox* HoveredBox() const { return router_.Hovered(); }
  // The frame the paint pass draws: key pixels are zero.
  [[nodiscard]] const raster::Image& Frame() const { return frame_.Frame(); }
  [[nodiscard]] KeyPreview& Keys() { return keys_; }
  [[nodiscard]] toolkit::Dispatcher& Dispatch() const { return dispatcher_; }
  // Runs for a context menu asked for over the window (screen point; keyboard: none); true when
  // it was taken.
  std::function<bool(HWND source, std::optional<POINT> screen)> OnContextMenu;

  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  [[nodiscard]] core::Size ClientSize() const;
  void ReportClientSize();
  void PlaceOnScreen(const core::Rect& area);
  // Puts what a repaint changed on the window.
  void Show(const raster::DirtyRows& changed);
  void Paint();
  void Post(std::function<void()> run);
  void RunPosted();
  LRESULT CloseQuery();
  // Pointer messages (overlay_input.cpp).
  LRESULT HandlePointer(UINT message, WPARAM wparam, LPARAM lparam);
  bool SetPointerShape(WPARAM wparam, LPARAM lparam);
  void UpdateCursor();
  [[nodiscard]] bool CoveredByChild(core::Point point) const;
  void TrackLeave();
  void Guarded(const std::function<void()>& handler) const { dispatcher_.Run(handler); }

  toolkit::Dispatcher& dispatcher_;
  HWND hwnd_ = nullptr;
  raster::FrameCompositor frame_;
  toolkit::PointerRouter router_;
  toolkit::RepaintCycle cycle_;
  toolkit::FramePainter painter_;
  FramePresenter presenter_;
  KeyPreview keys_;
  toolkit::MonitorFollower follower_;
  std::deque<std::function<void()>> posted_;
  bool stay_on_top_ = true;
  bool tracking_leave_ = false;
  bool shown_ = false;
  // The owner destroys the window: no quit message then.
  bool owner_destroys_ = false;
};

// The message that runs a function posted to the window's event loop.
inline constexpr UINT kRunPostedMessage = WM_APP + 1;

}  // namespace win32
