#pragma once

#include <QMouseEvent>

#include "toolkit/events.h"

// Qt's mouse events as the controls' handlers take them.
namespace qt {

[[nodiscard]] toolkit::MouseButton MouseButtonOf(const QMouseEvent& event);

void RaiseMouseMove(const toolkit::Dispatcher& dispatcher, const toolkit::MouseMoveHandler& handler,
                    toolkit::Component& sender, const QMouseEvent& event);
void RaiseMouseButton(const toolkit::Dispatcher& dispatcher,
                      const toolkit::MouseButtonHandler& handler, toolkit::Component& sender,
                      const QMouseEvent& event);

}  // namespace qt
