#pragma once

#include "platform/services.h"
#include "toolkit/dialogs.h"
#include "toolkit/dispatcher.h"
#include "toolkit/monitor.h"

namespace app {

// The services the window depends on: X11 ones in the program, doubles in tests.
struct FormServices {
  platform::WindowSystem& windows;
  platform::KeyboardState& keyboard;
  platform::CursorPosition& cursor;
  platform::VersionSource& version;
  toolkit::Dialogs& dialogs;
  // The monitor whose work area the window covers.
  toolkit::Monitor& monitor;
  // Runs every handler; its title is the application's.
  toolkit::Dispatcher& dispatcher;
};

}  // namespace app
