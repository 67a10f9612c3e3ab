/*
 * Turns widget notifications and Qt mouse events into handler calls run through Guarded; an unset
 * handler does nothing.
 */
#include "toolkit/widgets/widget_events.h"

#include "toolkit/dispatcher.h"

namespace toolkit {

MouseButton MouseButtonOf(const QMouseEvent& event) {
  switch (event.button()) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return MouseButton::Other;
  }
}

void RaiseNotify(const NotifyHandler& handler, Component& sender) {
  if (!handler) return;
  // Capturing a copy keeps the callable alive even if the handler replaces or clears its own
  // member; sender is held by reference.
  Guarded([handler, &sender] { handler(sender); });
}

void RaiseMouseMove(const MouseMoveHandler& handler, Component& sender, const QMouseEvent& event) {
  if (!handler) return;
  // Rounds the widget-relative position to whole logical pixels: 10.6 becomes 11.
  const QPoint at = event.position().toPoint();
  Guarded([handler, &sender, at] { handler(sender, at.x(), at.y()); });
}

void RaiseMouseButton(const MouseButtonHandler& handler, Component& sender,
                      const QMouseEvent& event) {
  if (!handler) return;
  const MouseButton button = MouseButtonOf(event);
  const QPoint at = event.position().toPoint();
  Guarded([handler, &sender, button, at] { handler(sender, button, at.x(), at.y()); });
}

}  // namespace toolkit
