#pragma once

#include <functional>

#include "toolkit/component.h"
#include "toolkit/dispatcher.h"

// The event handler types of the controls, and how a control raises them.
namespace toolkit {

// A plain notification: click, change, mouse enter, mouse leave.
using NotifyHandler = std::function<void(Component& sender)>;
// A mouse-button press or release at (x, y) in the sender's client pixels.
using MouseButtonHandler = std::function<void(Component& sender, MouseButton button, int x, int y)>;
// A pointer move to (x, y) in the sender's client pixels.
using MouseMoveHandler = std::function<void(Component& sender, int x, int y)>;

// Each Raise function runs its handler, if one is set, through the dispatcher. The handler runs on
// a copy, so that a handler that replaces itself does not destroy the function it runs in.
void RaiseNotify(const Dispatcher& dispatcher, const NotifyHandler& handler, Component& sender);
void RaiseMouseMove(const Dispatcher& dispatcher, const MouseMoveHandler& handler,
                    Component& sender, int x, int y);
void RaiseMouseButton(const Dispatcher& dispatcher, const MouseButtonHandler& handler,
                      Component& sender, MouseButton button, int x, int y);

}  // namespace toolkit
