#pragma once

// Xlib's display type, declared without including Xlib so that this header stays light.
struct _XDisplay;

namespace platform::x11 {

// The X connection the X11 services talk over. When a Qt GUI application runs on X11 this is
// Qt's own connection, so that our requests reach the server in order with Qt's. Without a Qt GUI
// application it is a connection of our own to $DISPLAY, opened on first use and closed at exit.
// nullptr when there is no X server to talk to, including when Qt runs on another platform (such
// as offscreen), where the program's windows are not X windows.
[[nodiscard]] _XDisplay* Connection();

}  // namespace platform::x11
