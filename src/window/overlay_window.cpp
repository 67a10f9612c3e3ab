#include "window/overlay_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "toolkit/dispatcher.h"
#include "toolkit/raster_canvas.h"
#include "toolkit/widget_events.h"

namespace toolkit {
namespace {

// Rows per band of the region handed to the screen: fewer, larger rectangles copy faster than
// one per row.
constexpr int kPresentBandRows = 16;

}  // namespace

OverlayWindow::OverlayWindow(Dispatcher& dispatcher, platform::WindowSystem& window_system,
                             std::string name)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Component(std::move(name), ComponentKind::Window),
      dispatcher_(dispatcher),
      window_system_(window_system),
      router_(PointerRouter::Surface{
                  .shows_key =
                      [this](QPoint point) {
                        return !frame_.Bounds().contains(point) || frame_.IsKeyPixel(point);
                      },
                  .covered_by_child = [this](QPoint point) { return CoveredByChild(point); }},
              [this](const std::function<void()>& handler) { dispatcher_.Run(handler); }),
      key_preview_(*this, OnKeyDown, OnKeyUp,
                   [this](const std::function<void()>& handler) { dispatcher_.Run(handler); }),
      shaper_(
          window_system, frame_, [this] { return NativeId(); }, [this] { return ChildRects(); }) {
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
  setAutoFillBackground(false);
  // Hints show whether or not the overlay is the active window, as the user works beneath it.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  qApp->installEventFilter(this);
  dispatcher_.SetCaptureCanceller([this] { CancelCapture(); });
  window_system_.WatchCompositor([this] { shaper_.FollowCompositor(); });
}

OverlayWindow::~OverlayWindow() {
  window_system_.WatchCompositor({});
  SetMonitor(nullptr);
  dispatcher_.SetCaptureCanceller({});
  if (qApp != nullptr) qApp->removeEventFilter(this);
}

void OverlayWindow::SetTitle(const std::string& title) {
  setWindowTitle(QString::fromStdString(title));
}

QSize OverlayWindow::DeviceSize() const {
  const qreal ratio = devicePixelRatioF();
  return QSize(static_cast<int>(std::lround(width() * ratio)),
               static_cast<int>(std::lround(height() * ratio)));
}

QPoint OverlayWindow::DevicePoint(QPointF logical) const {
  const qreal ratio = devicePixelRatioF();
  return QPoint(static_cast<int>(std::floor(logical.x() * ratio)),
                static_cast<int>(std::floor(logical.y() * ratio)));
}

QRect OverlayWindow::BoxRect(const PaintBox& box) const {
  // Cut to the frame in 64 bits: a box far outside the window must not wrap around.
  const QRect bounds = frame_.Bounds();
  const std::int64_t left = std::max<std::int64_t>(box.Left, 0);
  const std::int64_t top = std::max<std::int64_t>(box.Top, 0);
  const std::int64_t right =
      std::min<std::int64_t>(std::int64_t{box.Left} + box.Width, bounds.width());
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{box.Top} + box.Height, bounds.height());
  if (left >= right || top >= bottom) return QRect();
  return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
               static_cast<int>(bottom - top));
}

bool OverlayWindow::CoveredByChild(QPoint point) const {
  const qreal ratio = devicePixelRatioF();
  const QPoint logical(static_cast<int>(point.x() / ratio), static_cast<int>(point.y() / ratio));
  for (const QObject* object : children()) {
    if (!object->isWidgetType()) continue;
    const auto* child = static_cast<const QWidget*>(object);
    if (!child->isWindow() && child->isVisibleTo(this) && child->geometry().contains(logical)) {
      return true;
    }
  }
  return false;
}

void OverlayWindow::PaintBoxes(QImage& frame, const QRect& area, DirtyRows& painted) {
  cycle_.BeginPass();
  for (PaintBox* box : router_.Boxes()) {
    const QRect clip = BoxRect(*box).intersected(area);
    if (clip.isEmpty() || !box->OnPaint) continue;
    RasterCanvas canvas(frame, QPoint(box->Left, box->Top), clip, &painted);
    dispatcher_.Run([&] { box->OnPaint(canvas); });
  }
  if (cycle_.EndPass()) RequestRepaint();
}

void OverlayWindow::Repaint() {
  if (!cycle_.MayRepaintNow()) return;
  frame_.Resize(DeviceSize());
  ShapeAndPresent(frame_.PaintAll([this](QImage& frame, const QRect& area, DirtyRows& painted) {
    PaintBoxes(frame, area, painted);
  }));
}

void OverlayWindow::RepaintBox(PaintBox& box) {
  if (!cycle_.MayRepaintNow()) return;
  if (frame_.Resize(DeviceSize())) {
    Repaint();
    return;
  }
  const QRect square = BoxRect(box);
  if (square.isEmpty()) return;
  ShapeAndPresent(
      frame_.PaintArea(square, [this](QImage& frame, const QRect& area, DirtyRows& painted) {
        PaintBoxes(frame, area, painted);
      }));
}

void OverlayWindow::FillBox(PaintBox& box, core::Colour colour) {
  // A repaint asked for before the fill runs first: run later, it would wipe the fill at once.
  if (cycle_.RunPostedEarly() || frame_.Resize(DeviceSize())) Repaint();
  const QRect square = BoxRect(box);
  if (square.isEmpty()) return;
  ShapeAndPresent(frame_.Fill(square, colour));
}

void OverlayWindow::RequestRepaint() {
  if (!cycle_.Post()) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (cycle_.TakePost()) dispatcher_.Run([this] { Repaint(); });
      },
      Qt::QueuedConnection);
}

std::vector<core::Rect> OverlayWindow::ChildRects() const {
  std::vector<core::Rect> rects;
  const qreal ratio = devicePixelRatioF();
  for (const QObject* object : children()) {
    if (!object->isWidgetType()) continue;
    const auto* child = static_cast<const QWidget*>(object);
    if (child->isWindow() || !child->isVisibleTo(this)) continue;
    const QRect g = child->geometry();
    rects.push_back(core::Rect{static_cast<std::int32_t>(std::lround(g.x() * ratio)),
                               static_cast<std::int32_t>(std::lround(g.y() * ratio)),
                               static_cast<std::int32_t>(std::lround(g.width() * ratio)),
                               static_cast<std::int32_t>(std::lround(g.height() * ratio))});
  }
  return rects;
}

void OverlayWindow::ShapeAndPresent(const DirtyRows& changed) {
  shaper_.FrameChanged(router_.Captured() != nullptr);
  Present(changed);
}

void OverlayWindow::EndDragShapes() {
  if (router_.Captured() == nullptr) shaper_.DragEnded();
}

platform::NativeWindow OverlayWindow::NativeId() const {
  return static_cast<platform::NativeWindow>(internalWinId());
}

void OverlayWindow::Present(const DirtyRows& changed) {
  if (!isVisible() || changed.Empty()) return;
  const std::vector<DirtyRows::Rect> bands = changed.Coarsened(kPresentBandRows);
  const qreal ratio = devicePixelRatioF();
  std::vector<QRect> rects;
  rects.reserve(bands.size());
  for (const DirtyRows::Rect& r : bands) {
    if (ratio == 1.0) {
      rects.emplace_back(r.left, r.top, r.right - r.left, r.bottom - r.top);
    } else {
      rects.push_back(QRectF(r.left / ratio, r.top / ratio, (r.right - r.left) / ratio,
                             (r.bottom - r.top) / ratio)
                          .toAlignedRect());
    }
  }
  QRegion region;
  if (ratio == 1.0) {
    region.setRects(rects.data(), static_cast<int>(rects.size()));
  } else {
    for (const QRect& r : rects) region += r;
  }
  cycle_.BeginPresent();
  repaint(region);
  cycle_.EndPresent();
}

void OverlayWindow::paintEvent(QPaintEvent* event) {
  // Only copies the frame; the paint pass itself never runs inside Qt's paint event.
  const QImage& image = frame_.Image();
  if (!image.isNull() && !CopyToStore(event->region())) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal ratio = devicePixelRatioF();
    for (const QRect& rect : event->region()) {
      const QRect source = DeviceRect(rect).intersected(image.rect());
      if (source.isEmpty()) continue;
      // A view of the frame's pixels, not a copy: drawImage with a source rectangle would copy
      // that part of the image first.
      const QImage part(image.constScanLine(source.top()) + source.left() * 4, source.width(),
                        source.height(), image.bytesPerLine(), image.format());
      if (ratio == 1.0) {
        painter.drawImage(rect.topLeft(), part);
      } else {
        painter.drawImage(QRectF(rect), part);
      }
    }
  }
  // An expose is served from the frame; only a frame of the wrong size needs a new one.
  if (cycle_.CurrentPhase() != RepaintCycle::Phase::Presenting && image.size() != DeviceSize()) {
    RequestRepaint();
  }
}

QRect OverlayWindow::DeviceRect(const QRect& logical) const {
  const qreal ratio = devicePixelRatioF();
  return QRect(DevicePoint(logical.topLeft()),
               QSize(static_cast<int>(std::lround(logical.width() * ratio)),
                     static_cast<int>(std::lround(logical.height() * ratio))));
}

bool OverlayWindow::CopyToStore(const QRegion& region) {
  // Only when the window's own backing store is painted, from its origin.
  QPoint offset;
  QPaintDevice* target = redirected(&offset);
  if (target == nullptr || target->devType() != QInternal::Image || !offset.isNull()) return false;
  auto& store = static_cast<QImage&>(*target);
  if (store.format() != QImage::Format_ARGB32_Premultiplied &&
      store.format() != QImage::Format_RGB32) {
    return false;
  }
  // A window with an alpha channel takes whole rows: Qt has just cleared what it repaints there,
  // so every page is written anyway. In one without, the bounding shape hides key pixels, and
  // writing only the drawn ones keeps the rest of the buffer unwritten. (Qt keeps the buffer of a
  // window without alpha in a format with alpha too, so the format cannot tell them apart.)
  const bool alpha = testAttribute(Qt::WA_TranslucentBackground);
  for (const QRect& rect : region) {
    if (alpha) {
      frame_.CopyPixels(store, DeviceRect(rect));
    } else {
      frame_.WriteDrawnPixels(store, DeviceRect(rect));
    }
  }
  return true;
}

void OverlayWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RequestRepaint();
}

void OverlayWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (frame_.Image().size() != DeviceSize() || shaper_.Pending()) {
    (void)winId();
    shaper_.FollowCompositor();
    Repaint();
    shaper_.ApplyPending(router_.Captured() != nullptr);
  }
}

void OverlayWindow::ShowOverlay() {
  FitToWorkArea();
  (void)winId();
  shaper_.FollowCompositor();
  Repaint();
  shaper_.ApplyPending(router_.Captured() != nullptr);
  show();
}

void OverlayWindow::SetMonitor(platform::Monitor* monitor) {
  if (monitor_ != nullptr) monitor_->OnChanged = nullptr;
  monitor_ = monitor;
  if (monitor_ != nullptr) {
    monitor_->OnChanged = [this] {
      if (follows_work_area_) FitToWorkArea();
    };
  }
}

void OverlayWindow::FitToWorkArea() {
  follows_work_area_ = true;
  core::Rect area = monitor_ != nullptr ? monitor_->WorkArea() : core::Rect{};
  if (area.width <= 0 || area.height <= 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    area = core::Rect{static_cast<std::int32_t>(available.x() * ratio),
                      static_cast<std::int32_t>(available.y() * ratio),
                      static_cast<std::int32_t>(available.width() * ratio),
                      static_cast<std::int32_t>(available.height() * ratio)};
  }
  const qreal ratio = devicePixelRatioF();
  setGeometry(QRectF(area.x / ratio, area.y / ratio, area.width / ratio, area.height / ratio)
                  .toAlignedRect());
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

void OverlayWindow::UpdateCursor() {
  const Qt::CursorShape shape = router_.Cursor();
  if (cursor().shape() != shape) setCursor(shape);
}

void OverlayWindow::mousePressEvent(QMouseEvent* event) {
  router_.Press(DevicePoint(event->position()), MouseButtonOf(*event));
  UpdateCursor();
}

void OverlayWindow::mouseMoveEvent(QMouseEvent* event) {
  router_.Move(DevicePoint(event->position()));
  UpdateCursor();
}

void OverlayWindow::mouseReleaseEvent(QMouseEvent* event) {
  router_.Release(DevicePoint(event->position()), MouseButtonOf(*event),
                  event->buttons() != Qt::NoButton);
  EndDragShapes();
  UpdateCursor();
}

void OverlayWindow::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  router_.Leave(DevicePoint(mapFromGlobal(QCursor::pos())));
  UpdateCursor();
}

bool OverlayWindow::event(QEvent* event) {
  if (event->type() == QEvent::Enter) {
    // The pointer can arrive without moving (a window above closed, the overlay mapped under
    // it): a marker under it is entered all the same.
    router_.Enter(DevicePoint(static_cast<QEnterEvent*>(event)->position()));
    UpdateCursor();
  } else if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const PaintBox* box = router_.BoxAt(DevicePoint(help->pos()));
    if (box != nullptr && !box->Hint.empty()) {
      QToolTip::showText(help->globalPos(), QString::fromStdString(box->Hint), this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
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

}  // namespace toolkit
