/*
 * Turns Qt mouse events into calls of a component's handlers, which run through the dispatcher. An
 * empty handler is skipped before anything is read from the event.
 */
#include "toolkit/widget_events.h"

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

void RaiseNotify(const Dispatcher& dispatcher, const NotifyHandler& handler, Component& sender) {
  if (!handler) return;
  // The closure holds its own copy of the handler, so a handler that replaces itself keeps running
  // intact; the sender is held by reference.
  dispatcher.Run([handler, &sender] { handler(sender); });
}

void RaiseMouseMove(const Dispatcher& dispatcher, const MouseMoveHandler& handler,
                    Component& sender, const QMouseEvent& event) {
  if (!handler) return;
  // Rounds to whole pixels, so 10.6 becomes 11.
  const QPoint at = event.position().toPoint();
  dispatcher.Run([handler, &sender, at] { handler(sender, at.x(), at.y()); });
}

void RaiseMouseButton(const Dispatcher& dispatcher, const MouseButtonHandler& handler,
                      Component& sender, const QMouseEvent& event) {
  if (!handler) return;
  const MouseButton button = MouseButtonOf(event);
  const QPoint at = event.position().toPoint();
  dispatcher.Run([handler, &sender, button, at] { handler(sender, button, at.x(), at.y()); });
}

}  // namespace toolkit
