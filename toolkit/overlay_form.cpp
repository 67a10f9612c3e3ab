#include "toolkit/overlay_form.h"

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
#include <limits>

#include "toolkit/dispatcher.h"
#include "toolkit/qt_canvas.h"
#include "toolkit/widgets/widget_events.h"

namespace toolkit {
namespace {

// The pointer in a box's client pixels, saturated to the 32-bit range: a box moved far off the
// screen can lie more than 2^31 pixels away from the pointer.
[[nodiscard]] int RelativeTo(int pointer, std::int32_t origin) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{pointer} - origin,
                                                   std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
}

constexpr std::uint32_t kKeyArgb = ToArgb(kFuchsia);
// Rows per band of the region handed to the screen: fewer, larger rectangles copy faster than
// one per row.
constexpr int kPresentBandRows = 16;

bool IsArrowKey(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

DirtyRows::Rect ToRowsRect(const QRect& rect) {
  return DirtyRows::Rect{rect.left(), rect.top(), rect.left() + rect.width(),
                         rect.top() + rect.height()};
}

}  // namespace

OverlayForm::OverlayForm(platform::WindowSystem* window_system, std::string name)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Component(std::move(name), ComponentKind::Form),
      window_system_(window_system) {
  setObjectName(QString::fromStdString(Name()));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
  // Hints show whether or not the overlay is the active window, as the user works beneath it.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  qApp->installEventFilter(this);
  SetCaptureCanceller([this] { CancelCapture(); });
}

OverlayForm::~OverlayForm() {
  SetMonitor(nullptr);
  SetCaptureCanceller({});
  qApp->removeEventFilter(this);
}

void OverlayForm::SetWindowSystem(platform::WindowSystem* window_system) {
  window_system_ = window_system;
  shape_applied_ = false;
}

void OverlayForm::SetTitle(const std::string& title) {
  setWindowTitle(QString::fromStdString(title));
}

void OverlayForm::AddPaintBox(PaintBox& box) {
  boxes_.push_back(&box);
}

void OverlayForm::RemovePaintBox(PaintBox& box) {
  std::erase(boxes_, &box);
  if (captured_ == &box) captured_ = nullptr;
  if (hovered_ == &box) hovered_ = nullptr;
}

QSize OverlayForm::DeviceSize() const {
  const qreal ratio = devicePixelRatioF();
  return QSize(static_cast<int>(std::lround(width() * ratio)),
               static_cast<int>(std::lround(height() * ratio)));
}

QPoint OverlayForm::DevicePoint(QPointF logical) const {
  const qreal ratio = devicePixelRatioF();
  return QPoint(static_cast<int>(std::floor(logical.x() * ratio)),
                static_cast<int>(std::floor(logical.y() * ratio)));
}

QRect OverlayForm::BoxRect(const PaintBox& box) const {
  // Cut to the buffer in 64 bits: a box far outside the window must not wrap around.
  const std::int64_t left = std::max<std::int64_t>(box.Left, 0);
  const std::int64_t top = std::max<std::int64_t>(box.Top, 0);
  const std::int64_t right =
      std::min<std::int64_t>(std::int64_t{box.Left} + box.Width, buffer_.width());
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{box.Top} + box.Height, buffer_.height());
  if (left >= right || top >= bottom) return QRect();
  return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
               static_cast<int>(bottom - top));
}

bool OverlayForm::EnsureBuffer() {
  const QSize size = DeviceSize();
  if (buffer_.size() == size && !buffer_.isNull()) return false;
  buffer_ = QImage(size, QImage::Format_RGB32);
  buffer_.fill(kKeyArgb);
  drawn_.Reset(size.height());
  painted_.Reset(size.height());
  changed_.Reset(size.height());
  scanner_.Reset(size.width(), size.height());
  return true;
}

void OverlayForm::ClearToKey(const DirtyRows& area) {
  for (int y = area.FirstRow(); y < area.EndRow(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(buffer_.scanLine(y));
    for (const DirtyRows::Span& span : area.Row(y)) {
      std::fill(row + span.x0, row + span.x1, kKeyArgb);
    }
  }
}

void OverlayForm::PaintBoxes(const QRect& area, DirtyRows& painted) {
  painting_ = true;
  for (PaintBox* box : boxes_) {
    const QRect clip = BoxRect(*box).intersected(area);
    if (clip.isEmpty() || !box->OnPaint) continue;
    QtCanvas canvas(buffer_, QPoint(box->Left, box->Top), clip, &painted);
    Guarded([&] { box->OnPaint(canvas); });
  }
  painting_ = false;
  if (repaint_after_pass_) {
    repaint_after_pass_ = false;
    RequestRepaint();
  }
}

void OverlayForm::Repaint() {
  if (painting_) {
    // Asked for from inside the pass (a paint handler, or an event loop an error box runs in
    // it): it runs once the pass is over.
    repaint_after_pass_ = true;
    return;
  }
  changed_.Clear();
  if (EnsureBuffer()) {
    changed_.AddRect(ToRowsRect(buffer_.rect()));
  } else {
    changed_.Merge(drawn_);
    ClearToKey(drawn_);
  }
  painted_.Clear();
  PaintBoxes(buffer_.rect(), painted_);
  changed_.Merge(painted_);
  std::swap(drawn_, painted_);
  UpdateShape(changed_);
  Present(changed_);
}

void OverlayForm::RepaintBox(PaintBox& box) {
  if (painting_) {
    repaint_after_pass_ = true;
    return;
  }
  if (EnsureBuffer()) {
    Repaint();
    return;
  }
  const QRect square = BoxRect(box);
  if (square.isEmpty()) return;
  changed_.Clear();
  changed_.AddRect(ToRowsRect(square));
  ClearToKey(changed_);
  painted_.Clear();
  PaintBoxes(square, painted_);
  drawn_.Merge(painted_);
  UpdateShape(changed_);
  Present(changed_);
}

void OverlayForm::FillBox(PaintBox& box, Color color) {
  // A repaint asked for before the fill runs first: run later, it would wipe the fill at once.
  if (repaint_posted_ || EnsureBuffer()) {
    repaint_posted_ = false;
    Repaint();
  }
  const QRect square = BoxRect(box);
  if (square.isEmpty()) return;
  changed_.Clear();
  changed_.AddRect(ToRowsRect(square));
  const std::uint32_t argb = ToArgb(color);
  for (int y = square.top(); y <= square.bottom(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(buffer_.scanLine(y));
    std::fill(row + square.left(), row + square.left() + square.width(), argb);
  }
  drawn_.Merge(changed_);
  UpdateShape(changed_);
  Present(changed_);
}

void OverlayForm::RequestRepaint() {
  if (repaint_posted_) return;
  repaint_posted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!repaint_posted_) return;  // already run by a fill
        repaint_posted_ = false;
        Guarded([this] { Repaint(); });
      },
      Qt::QueuedConnection);
}

std::vector<platform::Rect> OverlayForm::ChildRects() const {
  std::vector<platform::Rect> rects;
  const qreal ratio = devicePixelRatioF();
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || !child->isVisibleTo(this)) continue;
    const QRect g = child->geometry();
    rects.push_back(platform::Rect{static_cast<std::int32_t>(std::lround(g.x() * ratio)),
                                   static_cast<std::int32_t>(std::lround(g.y() * ratio)),
                                   static_cast<std::int32_t>(std::lround(g.width() * ratio)),
                                   static_cast<std::int32_t>(std::lround(g.height() * ratio))});
  }
  return rects;
}

void OverlayForm::UpdateShape(const DirtyRows& changed) {
  scanner_.Rescan(buffer_, changed);
  std::vector<platform::Rect> shape = scanner_.Rectangles(ChildRects());
  if (shape_applied_ && shape == shape_) return;
  shape_ = std::move(shape);
  shape_applied_ = false;
  ApplyShape();
}

void OverlayForm::ApplyShape() {
  // Only a created native window can be shaped; ShowOverlay creates it before the first frame.
  if (shape_applied_ || window_system_ == nullptr || internalWinId() == 0) return;
  window_system_->SetShape(static_cast<platform::NativeWindow>(internalWinId()), shape_);
  shape_applied_ = true;
}

void OverlayForm::Present(const DirtyRows& changed) {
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
  presenting_ = true;
  repaint(region);
  presenting_ = false;
}

void OverlayForm::paintEvent(QPaintEvent* event) {
  // Only copies the back buffer; the paint pass itself never runs inside Qt's paint event.
  if (!buffer_.isNull()) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const qreal ratio = devicePixelRatioF();
    for (const QRect& rect : event->region()) {
      const QRect source = QRect(DevicePoint(rect.topLeft()),
                                 QSize(static_cast<int>(std::lround(rect.width() * ratio)),
                                       static_cast<int>(std::lround(rect.height() * ratio))))
                               .intersected(buffer_.rect());
      if (source.isEmpty()) continue;
      // A view of the buffer's pixels, not a copy: drawImage with a source rectangle would copy
      // that part of the image first.
      const QImage part(buffer_.constScanLine(source.top()) + source.left() * 4, source.width(),
                        source.height(), buffer_.bytesPerLine(), buffer_.format());
      if (ratio == 1.0) {
        painter.drawImage(rect.topLeft(), part);
      } else {
        painter.drawImage(QRectF(rect), part);
      }
    }
  }
  // An expose is served from the buffer; only a buffer of the wrong size needs a new frame.
  if (!presenting_ && buffer_.size() != DeviceSize()) RequestRepaint();
}

void OverlayForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RequestRepaint();
}

void OverlayForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (buffer_.size() != DeviceSize() || !shape_applied_) {
    (void)winId();
    Repaint();
    ApplyShape();
  }
}

void OverlayForm::ShowOverlay() {
  FitToWorkArea();
  (void)winId();
  Repaint();
  ApplyShape();
  show();
}

void OverlayForm::SetMonitor(Monitor* monitor) {
  if (monitor_ != nullptr) monitor_->OnChanged = nullptr;
  monitor_ = monitor;
  if (monitor_ != nullptr) {
    monitor_->OnChanged = [this] {
      if (follows_work_area_) FitToWorkArea();
    };
  }
}

void OverlayForm::FitToWorkArea() {
  follows_work_area_ = true;
  platform::Rect area = monitor_ != nullptr ? monitor_->WorkArea() : platform::Rect{};
  if (area.width <= 0 || area.height <= 0) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect available = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    area = platform::Rect{static_cast<std::int32_t>(available.x() * ratio),
                          static_cast<std::int32_t>(available.y() * ratio),
                          static_cast<std::int32_t>(available.width() * ratio),
                          static_cast<std::int32_t>(available.height() * ratio)};
  }
  const qreal ratio = devicePixelRatioF();
  setGeometry(QRectF(area.x / ratio, area.y / ratio, area.width / ratio, area.height / ratio)
                  .toAlignedRect());
}

void OverlayForm::SetStayOnTop(bool on_top) {
  stay_on_top_ = on_top;
  if (internalWinId() == 0) {
    // Not created yet: the flag takes effect when the native window is made.
    setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    return;
  }
  if (window_system_ != nullptr) {
    window_system_->SetStayOnTop(static_cast<platform::NativeWindow>(internalWinId()), on_top);
  }
}

void OverlayForm::RequestClose() {
  close();
}

void OverlayForm::closeEvent(QCloseEvent* event) {
  bool can_close = true;
  if (OnCloseQuery) {
    can_close = false;
    Guarded([&] { can_close = OnCloseQuery(); });
  }
  event->setAccepted(can_close);
}

// Pointer routing: a press goes to the topmost box showing a non-key pixel under the pointer,
// which then captures every move and release until all buttons are up.

PaintBox* OverlayForm::BoxAt(QPoint point) const {
  if (!QRect(QPoint(0, 0), buffer_.size()).contains(point)) return nullptr;
  const qreal ratio = devicePixelRatioF();
  const QPoint logical(static_cast<int>(point.x() / ratio), static_cast<int>(point.y() / ratio));
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isWindow() && child->isVisibleTo(this) && child->geometry().contains(logical)) {
      return nullptr;
    }
  }
  if ((buffer_.pixel(point) & 0xFFFFFFu) == (kKeyArgb & 0xFFFFFFu)) return nullptr;
  for (auto it = boxes_.rbegin(); it != boxes_.rend(); ++it) {
    if ((*it)->Contains(point.x(), point.y())) return *it;
  }
  return nullptr;
}

void OverlayForm::SetHovered(PaintBox* box) {
  if (box == hovered_) return;
  PaintBox* left = hovered_;
  hovered_ = box;
  if (left != nullptr && left->OnMouseLeave) Guarded([left] { left->OnMouseLeave(*left); });
  if (box != nullptr && box->OnMouseEnter) Guarded([box] { box->OnMouseEnter(*box); });
}

void OverlayForm::UpdateHover(QPoint point) {
  if (captured_ == nullptr) SetHovered(BoxAt(point));
}

void OverlayForm::UpdateCursor() {
  const PaintBox* box = captured_ != nullptr ? captured_ : hovered_;
  const Qt::CursorShape shape = box != nullptr ? box->Cursor : Qt::ArrowCursor;
  if (cursor().shape() != shape) setCursor(shape);
}

void OverlayForm::CancelCapture() {
  captured_ = nullptr;
}

void OverlayForm::mousePressEvent(QMouseEvent* event) {
  const QPoint point = DevicePoint(event->position());
  if (captured_ == nullptr) {
    UpdateHover(point);
    captured_ = BoxAt(point);
  }
  PaintBox* box = captured_;
  if (box != nullptr && box->OnMouseDown) {
    const MouseButton button = MouseButtonOf(*event);
    Guarded([&] {
      box->OnMouseDown(*box, button, RelativeTo(point.x(), box->Left),
                       RelativeTo(point.y(), box->Top));
    });
  }
  UpdateCursor();
}

void OverlayForm::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = DevicePoint(event->position());
  UpdateHover(point);
  PaintBox* box = captured_ != nullptr ? captured_ : hovered_;
  if (box != nullptr && box->OnMouseMove) {
    Guarded([&] {
      box->OnMouseMove(*box, RelativeTo(point.x(), box->Left), RelativeTo(point.y(), box->Top));
    });
  }
  UpdateCursor();
}

void OverlayForm::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint point = DevicePoint(event->position());
  PaintBox* box = captured_;
  if (box == nullptr) return;
  if (event->buttons() == Qt::NoButton) captured_ = nullptr;
  if (box->OnMouseUp) {
    const MouseButton button = MouseButtonOf(*event);
    Guarded([&] {
      box->OnMouseUp(*box, button, RelativeTo(point.x(), box->Left),
                     RelativeTo(point.y(), box->Top));
    });
  }
  UpdateHover(point);
  UpdateCursor();
}

void OverlayForm::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  // The X server reports a leave whenever the shape left the pointer out for a moment: during a
  // drag the pointer rests on the marker's key pixels, and Qt delivers that leave after the
  // release, when the selection fill lies under the pointer again. Only a pointer that is no
  // longer on the hovered box has left it.
  if (captured_ == nullptr && BoxAt(DevicePoint(mapFromGlobal(QCursor::pos()))) != hovered_) {
    SetHovered(nullptr);
  }
  UpdateCursor();
}

bool OverlayForm::event(QEvent* event) {
  if (event->type() == QEvent::Enter) {
    // The pointer can arrive without moving (a window above closed, the overlay mapped under
    // it): a marker under it is entered all the same.
    UpdateHover(DevicePoint(static_cast<QEnterEvent*>(event)->position()));
    UpdateCursor();
  } else if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const PaintBox* box = BoxAt(DevicePoint(help->pos()));
    if (box != nullptr && !box->Hint.empty()) {
      QToolTip::showText(help->globalPos(), QString::fromStdString(box->Hint), this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

bool OverlayForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (auto* widget = qobject_cast<QWidget*>(watched)) {
        PreviewKey(widget, *static_cast<QKeyEvent*>(event));
      }
      break;
    case QEvent::Enter:
      // The pointer went onto a child widget (the panel), which lies above every box.
      if (watched != this && watched->isWidgetType() &&
          isAncestorOf(static_cast<QWidget*>(watched)) && captured_ == nullptr) {
        SetHovered(nullptr);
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

void OverlayForm::PreviewKey(QWidget* receiver, const QKeyEvent& event) {
  if (receiver != this && !isAncestorOf(receiver)) return;
  // Qt hands an ignored key event on to the parents; only the first delivery counts.
  QWidget* focus = QApplication::focusWidget();
  if (receiver != (focus != nullptr ? focus : this)) return;
  const int key = event.key();
  if (event.type() == QEvent::KeyPress) {
    if (qobject_cast<QCheckBox*>(focus) != nullptr && IsArrowKey(key)) return;
    if (OnKeyDown) Guarded([&] { OnKeyDown(key); });
  } else {
    if (event.isAutoRepeat()) return;
    if (OnKeyUp) Guarded([&] { OnKeyUp(key); });
  }
}

}  // namespace toolkit
