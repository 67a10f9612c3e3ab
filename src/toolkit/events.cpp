/*
 * Hands each handler that is set to the dispatcher, so that an exception it reports does not reach
 * the control raising the event.
 */
#include "toolkit/events.h"

namespace toolkit {

void RaiseNotify(const Dispatcher& dispatcher, const NotifyHandler& handler, Component& sender) {
  // Calling an empty std::function throws, and Run would report that as a failure.
  if (!handler) return;
  dispatcher.Run([handler, &sender] { handler(sender); });
}

void RaiseMouseMove(const Dispatcher& dispatcher, const MouseMoveHandler& handler,
                    Component& sender, int x, int y) {
  if (!handler) return;
  dispatcher.Run([handler, &sender, x, y] { handler(sender, x, y); });
}

void RaiseMouseButton(const Dispatcher& dispatcher, const MouseButtonHandler& handler,
                      Component& sender, MouseButton button, int x, int y) {
  if (!handler) return;
  dispatcher.Run([handler, &sender, button, x, y] { handler(sender, button, x, y); });
}

}  // namespace toolkit
