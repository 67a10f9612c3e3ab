// The overlay window's pointer: Qt's mouse, enter, leave and hint events, routed to the boxes, and
// the cursor shape of the box under the pointer.
#include <QCursor>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <optional>

#include "qt/overlay/device_pixels.h"
#include "qt/overlay/overlay_window.h"
#include "qt/widgets/qt_events.h"

namespace qt {
namespace {

Qt::CursorShape CursorShapeOf(toolkit::PointerShape shape) {
  switch (shape) {
    case toolkit::PointerShape::Arrow:
      return Qt::ArrowCursor;
    case toolkit::PointerShape::HandPoint:
      return Qt::PointingHandCursor;
    case toolkit::PointerShape::SizeAll:
      return Qt::SizeAllCursor;
  }
  return Qt::ArrowCursor;
}

}  // namespace

core::Point OverlayWindow::DevicePoint(QPointF logical) const {
  return DevicePixels(devicePixelRatioF()).PixelAt(logical.x(), logical.y());
}

void OverlayWindow::UpdateCursor() {
  const Qt::CursorShape shape = CursorShapeOf(router_.Cursor());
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
  if (window_system_.FollowsPointerEverywhere()) {
    router_.Leave(DevicePoint(mapFromGlobal(QCursor::pos())));
  } else {
    router_.Leave(std::nullopt);
  }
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
    const toolkit::PaintBox* box = router_.BoxAt(DevicePoint(help->pos()));
    if (box != nullptr && !box->Hint.empty()) {
      QToolTip::showText(help->globalPos(), QString::fromStdString(box->Hint), this);
    } else {
      QToolTip::hideText();
    }
    return true;
  }
  return QWidget::event(event);
}

}  // namespace qt
