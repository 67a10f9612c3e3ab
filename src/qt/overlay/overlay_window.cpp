#include "qt/overlay/overlay_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <optional>
#include <utility>

#include "qt/overlay/child_areas.h"
#include "qt/overlay/device_pixels.h"
#include "qt/services/shared_images.h"
#include "toolkit/dispatcher.h"

namespace qt {
namespace {

// How long after a frame shape change the drawn pixels are shown once more: a few frames of a
// compositing manager that repaints at 60 Hz, under load too.
constexpr int kPresentAgainMs = 100;
constexpr int kReleaseBlankMs = 300;

// The primary screen's work area in device pixels, for a window without a monitor of its own.
std::optional<core::Rect> PrimaryScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return std::nullopt;
  const QRect available = screen->availableGeometry();
  return DevicePixels(screen->devicePixelRatio())
      .TruncatedRect({available.x(), available.y(), available.width(), available.height()});
}

}  // namespace

OverlayWindow::OverlayWindow(toolkit::Dispatcher& dispatcher, qt::WindowSystem& window_system,
                             std::string name)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      toolkit::OverlayWindow(std::move(name)),
      dispatcher_(dispatcher),
      window_system_(window_system),
      router_(toolkit::PointerRouter::Surface{
                  .shows_key =
                      [this](core::Point point) {
                        return !core::Contains(frame_.Bounds(), point) || frame_.IsKeyPixel(point);
                      },
                  .covered_by_child =
                      [this](core::Point point) { return ChildAreas::Of(*this).Covers(point); }},
              [this](const std::function<void()>& handler) { dispatcher_.Run(handler); }),
      painter_(
          frame_, cycle_, router_.Boxes(),
          [this](const std::function<void()>& handler) { dispatcher_.Run(handler); },
          toolkit::FramePainter::Window{
              .device_size = [this] { return DeviceSize(); },
              .show = [this](const raster::DirtyRows& changed) { ShapeAndPresent(changed); },
              .post =
                  [this](std::function<void()> run) {
                    QMetaObject::invokeMethod(this, std::move(run), Qt::QueuedConnection);
                  }}),
      presenter_(*this, frame_, cycle_),
      fields_(*this),
      key_preview_(*this, OnKeyDown, OnKeyUp,
                   [this](const std::function<void()>& handler) { dispatcher_.Run(handler); }),
      shaper_(
          window_system, frame_, [this] { return NativeId(); },
          [this] { return ChildAreas::Of(*this).DeviceRects(); },
          [this](const std::vector<core::Rect>& drawn) { PresentAgain(drawn); }),
      follower_([this](const core::Rect& area) { PlaceOnScreen(area); }, PrimaryScreenArea) {
  setObjectName(QString::fromStdString(Name()));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // Beneath a compositing manager, an alpha channel (where the X server offers one) shows the key
  // pixels as transparent, and a drag needs no shape until it ends; the window keeps it should
  // the compositor stop. Without one, the window stays without alpha: the bounding shape hides
  // the key pixels, so they are never written into Qt's window buffer, which then takes memory
  // only where something was drawn, like the frame.
  if (window_system_.CompositorActive()) setAttribute(Qt::WA_TranslucentBackground);
  UseSharedFrame();
  setAutoFillBackground(false);
  // Hints show whether or not the overlay is the active window, as the user works beneath it.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  qApp->installEventFilter(this);
  dispatcher_.SetCaptureCanceller([this] { CancelCapture(); });
  window_system_.WatchCompositor([this] { shaper_.FollowCompositor(); });
  present_again_later_.setSingleShot(true);
  present_again_later_.setInterval(kPresentAgainMs);
  connect(&present_again_later_, &QTimer::timeout, this, [this] {
    if (shaper_.BeneathCompositor()) PresentDrawn(frame_.Shape());
  });
  drag_pacer_.SetRepainter([this](QWidget&) { RepaintOwed(); });
  release_blank_later_.setSingleShot(true);
  release_blank_later_.setInterval(kReleaseBlankMs);
  connect(&release_blank_later_, &QTimer::timeout, this, [this] { ReleaseBlankPages(); });
}

OverlayWindow::~OverlayWindow() {
  if (shared_ != nullptr) shared_->WatchExposures(0, {});
  window_system_.WatchCompositor({});
  dispatcher_.SetCaptureCanceller({});
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void OverlayWindow::SetTitle(const std::string& title) {
  setWindowTitle(QString::fromStdString(title));
}

core::Size OverlayWindow::DeviceSize() const {
  const DevicePixels pixels(devicePixelRatioF());
  return core::Size{pixels.Length(width()), pixels.Length(height())};
}

qt::NativeWindow OverlayWindow::NativeId() const {
  return static_cast<qt::NativeWindow>(internalWinId());
}

void OverlayWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ReportClientSize(event->size());
  RequestRepaint();
}

void OverlayWindow::SetClientSize(std::int32_t width, std::int32_t height) {
  resize(width, height);
  // A hidden window hears of its new size only when it is shown; the handlers need it now.
  ReportClientSize(size());
}

void OverlayWindow::ReportClientSize(QSize logical) {
  // Every device pixel the client area covers, as the frame is sized.
  const qreal ratio = devicePixelRatioF();
  if (OnResize) {
    OnResize(static_cast<std::int32_t>(logical.width() * ratio),
             static_cast<std::int32_t>(logical.height() * ratio));
  }
}

core::Point OverlayWindow::ClientOrigin() const {
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  return {origin.x(), origin.y()};
}

void OverlayWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (frame_.Frame().Dimensions() != DeviceSize() || shaper_.Pending()) PrepareNativeWindow();
}

void OverlayWindow::ShowOverlay() {
  FitToWorkArea();
  PrepareNativeWindow();
  show();
}

void OverlayWindow::PrepareNativeWindow() {
  (void)winId();
  if (shared_ != nullptr) {
    // What the window system asks to be drawn again comes from the frame, through Qt's path: Qt
    // would otherwise show its buffer there, which puts from shared memory leave behind.
    shared_->WatchExposures(NativeId(), [this](const core::Rect& exposed) {
      const core::Rect logical = DevicePixels(devicePixelRatioF()).LogicalCover(exposed);
      update(logical.x, logical.y, logical.width, logical.height);
    });
  }
  shaper_.FollowCompositor();
  Repaint();
  shaper_.ApplyPending(router_.Captured() != nullptr);
}

void OverlayWindow::PlaceOnScreen(const core::Rect& area) {
  const core::Rect logical = DevicePixels(devicePixelRatioF()).LogicalCover(area);
  // A fixed size (the minimum equal to the maximum) is what tiling window managers such as sway
  // and i3 float by themselves, at the place asked for; stacking ones place it as before.
  setFixedSize(logical.width, logical.height);
  placed_at_ = QPoint(logical.x, logical.y);
  asked_to_place_again_ = false;
  move(placed_at_);
}

void OverlayWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Some window managers put a new floating window elsewhere than it asked (i3 moves one as large
  // as the screen up by its border width) but follow a request made once it is mapped. Asked
  // once: a window manager that insists keeps its place.
  if (!isVisible() || asked_to_place_again_ || pos() == placed_at_) return;
  asked_to_place_again_ = true;
  move(placed_at_);
}

void OverlayWindow::SetStayOnTop(bool on_top) {
  stay_on_top_ = on_top;
  if (internalWinId() == 0) {
    // Not created yet: the flag takes effect when the native window is made.
    setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    return;
  }
  window_system_.SetStayOnTop(NativeId(), on_top);
}

void OverlayWindow::RequestClose() {
  close();
}

void OverlayWindow::closeEvent(QCloseEvent* event) {
  bool can_close = true;
  if (OnCloseQuery) {
    can_close = false;
    dispatcher_.Run([&] { can_close = OnCloseQuery(); });
  }
  event->setAccepted(can_close);
}

bool OverlayWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      // The pointer went onto a child widget (the panel), which lies above every box.
      if (watched != this && watched->isWidgetType() &&
          isAncestorOf(static_cast<QWidget*>(watched))) {
        router_.EnterChild();
        UpdateCursor();
      }
      break;
    case QEvent::Move:
      if (watched != this && watched->isWidgetType() &&
          isAncestorOf(static_cast<QWidget*>(watched))) {
        fields_.HandBackToQt();
      }
      [[fallthrough]];
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
      // A child widget moved or appeared: the shape has to follow it. Windows of their own (the
      // hint) are no part of the overlay's shape and repaint nothing.
      if (watched != this && watched->parent() == this && watched->isWidgetType() &&
          !static_cast<QWidget*>(watched)->isWindow()) {
        RequestRepaint();
      }
      break;
    default:
      break;
  }
  return false;
}

}  // namespace qt
