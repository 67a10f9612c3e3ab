#pragma once

#include <functional>
#include <string>

#include "core/colour.h"
#include "core/geometry.h"
#include "platform/monitor.h"
#include "toolkit/component.h"
#include "toolkit/key_codes.h"
#include "toolkit/paint_box.h"

namespace toolkit {

// The overlay window: a frameless top-level window over the work area of a monitor that shows a
// frame of its paint boxes on a background of the key colour. Key pixels are invisible and let the
// pointer through; everything drawn, and every child control, takes it. Every coordinate is a
// device pixel of the window's client area.
class OverlayWindow : public Component {
 public:
  explicit OverlayWindow(std::string name = "Form1")
      : Component(std::move(name), ComponentKind::Window) {}

  virtual void SetTitle(const std::string& title) = 0;
  // The client size before the window is fitted to the work area.
  virtual void SetClientSize(std::int32_t width, std::int32_t height) = 0;
  // Registers a box on top of those registered before. The window does not own it; a box must
  // outlive the window or be removed first.
  virtual void AddPaintBox(PaintBox& box) = 0;
  virtual void RemovePaintBox(PaintBox& box) = 0;
  // Paints the whole window now, in the caller's stack, and puts it on screen; handlers continue
  // after the frame is shown. While a drag holds the pointer a platform may put a repaint off to
  // the end of the screen's frame; a box repaint, a fill or the end of the drag runs it first.
  virtual void Repaint() = 0;
  // The same, limited to the box's square.
  virtual void RepaintBox(PaintBox& box) = 0;
  // Fills the box's whole square with `colour` on top of the current frame, until that area is
  // next repainted by something that happens after the fill.
  virtual void FillBox(PaintBox& box, core::Colour colour) = 0;
  // Fits the window to the work area and shows it with its first frame.
  virtual void ShowOverlay() = 0;
  // The monitor whose work area the window covers; the primary one when none is given. Not owned.
  virtual void SetMonitor(platform::Monitor* monitor) = 0;
  // Moves the window between the topmost and the normal band.
  virtual void SetStayOnTop(bool on_top) = 0;
  [[nodiscard]] virtual bool StayOnTop() const = 0;
  // Asks to close; OnCloseQuery decides.
  virtual void RequestClose() = 0;
  // Ends a drag capture: further moves and releases are routed as if no button were down.
  virtual void CancelCapture() = 0;
  [[nodiscard]] virtual PaintBox* CapturedBox() const = 0;
  // Where the client area's top-left corner lies on the screen.
  [[nodiscard]] virtual core::Point ClientOrigin() const = 0;

  // Key preview: the window sees key events of itself and its children before the focused control
  // handles them.
  std::function<void(KeyCode key)> OnKeyDown;
  std::function<void(KeyCode key)> OnKeyUp;
  // Asked for every close request; true allows closing. Without it the window closes.
  std::function<bool()> OnCloseQuery;
  // The client area has a new size.
  std::function<void(std::int32_t width, std::int32_t height)> OnResize;
};

}  // namespace toolkit
