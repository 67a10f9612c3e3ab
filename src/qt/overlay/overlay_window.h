#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/colour.h"
#include "platform/monitor.h"
#include "qt/overlay/frame_presenter.h"
#include "qt/overlay/held_field_presenter.h"
#include "qt/overlay/image_views.h"
#include "qt/overlay/key_preview.h"
#include "qt/overlay/window_shaper.h"
#include "qt/services/window_system.h"
#include "qt/widgets/repaint_pacer.h"
#include "raster/frame_compositor.h"
#include "toolkit/component.h"
#include "toolkit/dispatcher.h"
#include "toolkit/frame_painter.h"
#include "toolkit/monitor_follower.h"
#include "toolkit/overlay_window.h"
#include "toolkit/paint_box.h"
#include "toolkit/pointer_router.h"
#include "toolkit/repaint_cycle.h"

namespace qt {

// The overlay window: a frameless, top-level widget that shows a frame of its paint boxes on a
// background of the key colour, shaped so that only non-key pixels and its child widgets are seen
// and take input. It is a shell over plain parts: the frame compositor draws and shapes the
// frame, the frame painter paints the boxes into it when the repaint cycle lets it, the presenter
// puts it on screen, the pointer router hands the pointer to the boxes, and the monitor follower
// keeps the window on the work area it covers. Every pixel coordinate here is a device pixel of the
// window's client area.
class OverlayWindow final : public QWidget, public toolkit::OverlayWindow {
  Q_OBJECT

 public:
  // Runs its event handlers through `dispatcher`; neither it nor the window system is owned, and
  // both must outlive the form.
  explicit OverlayWindow(toolkit::Dispatcher& dispatcher, qt::WindowSystem& window_system,
                         std::string name = "Form1");
  ~OverlayWindow() override;

  void SetTitle(const std::string& title) override;
  void SetClientSize(std::int32_t width, std::int32_t height) override;

  // Registers a box on top of those registered before. The form does not own it; a box must
  // outlive the form or be removed first.
  void AddPaintBox(toolkit::PaintBox& box) override { router_.Add(box); }
  void RemovePaintBox(toolkit::PaintBox& box) override { router_.Remove(box); }

  // Paints the whole window now, in the caller's stack: key colour, every box in stacking order,
  // the new shape, then the changed part on screen. Handlers continue after the frame is shown.
  // While a drag holds the pointer, which moves faster than the screen shows frames (125 Hz and
  // more against 60 Hz), a repaint runs now when none ran within the last frame of the screen,
  // and otherwise as soon as that frame is over; a box repaint, a fill or the end of the drag
  // runs it first.
  void Repaint() override;
  // The same, limited to the box's square: every box overlapping it is painted clipped to it.
  void RepaintBox(toolkit::PaintBox& box) override {
    RepaintOwed();
    painter_.RepaintBox(box);
  }
  // Fills the box's whole square with `colour` on top of the current frame, until that area is
  // next repainted by something that happens after the fill.
  void FillBox(toolkit::PaintBox& box, core::Colour colour) override {
    RepaintOwed();
    painter_.FillBox(box, colour);
  }
  // Repaints soon, from the event loop; several requests before then give one repaint.
  void RequestRepaint() { painter_.RequestRepaint(); }
  // Shows a child text field as it is, once the current event has been handled: beneath a
  // compositing manager straight from shared memory, as the frame goes; through Qt's repaint
  // otherwise.
  void ShowField(QWidget& field) { fields_.Request(field); }

  // Fits the window to the work area, creates and shapes its native window with a first frame,
  // then shows it, so that it never appears unshaped.
  void ShowOverlay() override;
  // The monitor whose work area the window covers; the primary screen's when none is given. The
  // form does not own it.
  void SetMonitor(platform::Monitor* monitor) override { follower_.SetMonitor(monitor); }
  // Sets the geometry to the monitor's work area and keeps following its changes.
  void FitToWorkArea() { follower_.Fit(); }
  // Moves the window between the topmost and the normal band without re-creating it.
  void SetStayOnTop(bool on_top) override;
  [[nodiscard]] bool StayOnTop() const override { return stay_on_top_; }
  // Whether a compositing manager shows the window's key pixels as transparent, so that a drag
  // needs no shape until it ends.
  [[nodiscard]] bool Composited() const { return shaper_.Composited(); }
  // Asks to close; OnCloseQuery decides.
  void RequestClose() override;

  // Ends a drag capture: further moves and releases are routed as if no button were down.
  void CancelCapture() override {
    router_.CancelCapture();
    EndDragShapes();
  }
  [[nodiscard]] toolkit::PaintBox* CapturedBox() const override { return router_.Captured(); }
  [[nodiscard]] core::Point ClientOrigin() const override;
  [[nodiscard]] toolkit::PaintBox* HoveredBox() const { return router_.Hovered(); }

  // The frame as a read-only QImage over its pixels, not a copy: later repaints show in it, and it
  // is valid until the frame's next resize. copy() keeps what it shows now.
  [[nodiscard]] QImage BackBuffer() const { return ConstQImage(frame_.Frame()); }
  // The clock by which a drag's repaints come at most once per frame of the screen.
  void SetDragClock(RepaintPacer::Clock clock) { drag_pacer_.SetClock(std::move(clock)); }

  // The key state and the pointer of the event being handled, which every event of the application
  // updates just before the key preview runs.
  void SetInputState(EventKeyboardState& keys, EventCursorPosition& pointer) {
    key_preview_.SetKeyState(&keys);
    key_preview_.SetPointerState(&pointer);
  }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  [[nodiscard]] core::Size DeviceSize() const;
  void ReportClientSize(QSize logical);
  [[nodiscard]] core::Point DevicePoint(QPointF logical) const;
  // Shapes the window to a new frame and puts what changed on screen.
  void ShapeAndPresent(const raster::DirtyRows& changed);
  // Runs the repaint a drag put off, if any.
  void RepaintOwed();
  // Shows the drawn pixels of the frame once more, as they are now, and again a little later.
  void PresentAgain(const std::vector<core::Rect>& drawn);
  void PresentDrawn(const std::vector<core::Rect>& drawn);
  // Lets the shapes catch up with the frame once no drag holds the pointer any more.
  void EndDragShapes();
  // Gives back the memory pages of the frame and of Qt's window buffer that hold only key or
  // transparent pixels, which read as zeros: a paint of the whole window, or a drag across it,
  // leaves many such pages written.
  void ReleaseBlankPages();
  // Keeps the frame of a window with alpha in memory shared with the window system, where it can,
  // and presents it from there.
  void UseSharedFrame();
  // Creates the native window and gives it a first frame and its shape, before it is shown.
  void PrepareNativeWindow();
  void PlaceOnScreen(const core::Rect& area);
  [[nodiscard]] qt::NativeWindow NativeId() const;
  void UpdateCursor();

  toolkit::Dispatcher& dispatcher_;
  qt::WindowSystem& window_system_;
  raster::FrameCompositor frame_;
  toolkit::PointerRouter router_;
  toolkit::RepaintCycle cycle_;
  toolkit::FramePainter painter_;
  FramePresenter presenter_;
  HeldFieldPresenter fields_;
  KeyPreview key_preview_;
  WindowShaper shaper_;
  // Paces the repaints of a drag; one it put off is owed until it runs.
  RepaintPacer drag_pacer_;
  bool repaint_owed_ = false;
  // A compositing manager that takes a frame's new shape only at its next frame drops what
  // reached it before: the drawn pixels are shown once more after that.
  QTimer present_again_later_;
  // Releases blank pages a little after a large paint or a drag, once the window is at rest.
  QTimer release_blank_later_;
  toolkit::MonitorFollower follower_;
  // Where the window was last placed (logical pixels), and whether a window manager that put it
  // elsewhere has been asked once more.
  QPoint placed_at_;
  bool asked_to_place_again_ = false;
  bool stay_on_top_ = true;
  // The window system's shared images that hold the frame; nullptr while Qt's buffer takes it.
  qt::SharedImages* shared_ = nullptr;
};

}  // namespace qt
