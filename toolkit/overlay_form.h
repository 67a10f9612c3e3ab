#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/services.h"
#include "toolkit/color.h"
#include "toolkit/component.h"
#include "toolkit/dirty_rows.h"
#include "toolkit/monitor.h"
#include "toolkit/paint_box.h"
#include "toolkit/shape_scanner.h"

namespace toolkit {

// The overlay window: a frameless, top-level widget that paints its paint boxes into a back
// buffer of device pixels filled with the key colour, and whose window shape (what is shown and
// what takes input) is the buffer's non-key pixels plus its visible child widgets. Every pixel
// coordinate here is a device pixel of the window's client area.
class OverlayForm final : public QWidget, public Component {
  Q_OBJECT

 public:
  explicit OverlayForm(platform::WindowSystem* window_system = nullptr, std::string name = "Form1");
  ~OverlayForm() override;

  void SetWindowSystem(platform::WindowSystem* window_system);
  void SetTitle(const std::string& title);

  // Registers a box on top of those registered before. The form does not own it; a box must
  // outlive the form or be removed first.
  void AddPaintBox(PaintBox& box);
  void RemovePaintBox(PaintBox& box);

  // Paints the whole window now, in the caller's stack: key colour, every box in stacking order,
  // the new shape, then the changed part on screen. Handlers continue after the frame is shown.
  void Repaint();
  // The same, limited to the box's square: every box overlapping it is painted clipped to it.
  void RepaintBox(PaintBox& box);
  // Fills the box's whole square with `color` on top of the current frame, until that area is
  // next repainted.
  void FillBox(PaintBox& box, Color color);
  // Repaints soon, from the event loop; several requests before then give one repaint.
  void RequestRepaint();

  // Fits the window to the work area, creates and shapes its native window with a first frame,
  // then shows it, so that it never appears unshaped.
  void ShowOverlay();
  // The monitor whose work area the window covers; the primary screen's when none is given. The
  // form does not own it.
  void SetMonitor(Monitor* monitor);
  // Sets the geometry to the monitor's work area and keeps following its changes.
  void FitToWorkArea();
  // Moves the window between the topmost and the normal band without re-creating it.
  void SetStayOnTop(bool on_top);
  [[nodiscard]] bool StayOnTop() const { return stay_on_top_; }
  // Asks to close; OnCloseQuery decides.
  void RequestClose();

  // Ends a drag capture: further moves and releases are routed as if no button were down.
  void CancelCapture();
  [[nodiscard]] PaintBox* CapturedBox() const { return captured_; }
  [[nodiscard]] PaintBox* HoveredBox() const { return hovered_; }

  [[nodiscard]] const QImage& BackBuffer() const { return buffer_; }

  // Key preview: called with the Qt key for key events of this window and its children before
  // the focused widget handles them. Auto-repeated presses count, auto-repeated releases do not;
  // arrow keys pressed while a check box has focus are left to the check box.
  std::function<void(int qt_key)> OnKeyDown;
  std::function<void(int qt_key)> OnKeyUp;
  // Asked for every close request; true allows closing. Without it the window closes.
  std::function<bool()> OnCloseQuery;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  [[nodiscard]] QSize DeviceSize() const;
  [[nodiscard]] QPoint DevicePoint(QPointF logical) const;
  [[nodiscard]] QRect BoxRect(const PaintBox& box) const;
  // True when the buffer had to be made anew (size change); it is then all key colour.
  bool EnsureBuffer();
  void ClearToKey(const DirtyRows& area);
  void PaintBoxes(const QRect& area, DirtyRows& painted);
  void UpdateShape(const DirtyRows& changed);
  void ApplyShape();
  void Present(const DirtyRows& changed);
  [[nodiscard]] std::vector<platform::Rect> ChildRects() const;

  [[nodiscard]] PaintBox* BoxAt(QPoint point) const;
  void UpdateHover(QPoint point);
  void SetHovered(PaintBox* box);
  void UpdateCursor();
  void PreviewKey(QWidget* receiver, const QKeyEvent& event);

  platform::WindowSystem* window_system_ = nullptr;
  Monitor* monitor_ = nullptr;
  std::vector<PaintBox*> boxes_;

  QImage buffer_;
  DirtyRows drawn_;    // a superset of the buffer's non-key pixels
  DirtyRows painted_;  // scratch: what the current pass draws
  DirtyRows changed_;  // scratch: what the current repaint may have changed
  ShapeScanner scanner_;
  std::vector<platform::Rect> shape_;
  bool shape_applied_ = false;
  bool painting_ = false;
  bool repaint_after_pass_ = false;
  bool presenting_ = false;
  bool repaint_posted_ = false;
  bool follows_work_area_ = false;
  bool stay_on_top_ = true;

  PaintBox* captured_ = nullptr;
  PaintBox* hovered_ = nullptr;
};

}  // namespace toolkit
