/*
 * Turns Qt's mouse events into the toolkit's button values and whole-pixel positions, then hands
 * them to the toolkit's functions of the same names with the dispatcher, handler and sender
 * unchanged.
 */
#include "qt/widgets/qt_events.h"

namespace qt {

toolkit::MouseButton MouseButtonOf(const QMouseEvent& event) {
  switch (event.button()) {
    case Qt::LeftButton:
      return toolkit::MouseButton::Left;
    case Qt::RightButton:
      return toolkit::MouseButton::Right;
    case Qt::MiddleButton:
      return toolkit::MouseButton::Middle;
    // Extra buttons end up here, and so does Qt::NoButton, which button() gives for a move event.
    default:
      return toolkit::MouseButton::Other;
  }
}

void RaiseMouseMove(const toolkit::Dispatcher& dispatcher, const toolkit::MouseMoveHandler& handler,
                    toolkit::Component& sender, const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  toolkit::RaiseMouseMove(dispatcher, handler, sender, at.x(), at.y());
}

void RaiseMouseButton(const toolkit::Dispatcher& dispatcher,
                      const toolkit::MouseButtonHandler& handler, toolkit::Component& sender,
                      const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  toolkit::RaiseMouseButton(dispatcher, handler, sender, MouseButtonOf(event), at.x(), at.y());
}

}  // namespace qt
