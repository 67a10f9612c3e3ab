#pragma once

#include "platform/cursor_position.h"
#include "platform/dialogs.h"
#include "platform/keyboard_state.h"
#include "platform/monitor.h"
#include "platform/version_source.h"
#include "qt/services/window_system.h"
#include "toolkit/dispatcher.h"

namespace app {

// The services the window depends on: X11 ones in the program, doubles in tests.
struct WindowServices {
  qt::WindowSystem& windows;
  platform::KeyboardState& keyboard;
  platform::CursorPosition& cursor;
  platform::VersionSource& version;
  platform::Dialogs& dialogs;
  // The monitor whose work area the window covers.
  platform::Monitor& monitor;
  // Runs every handler; its title is the application's.
  toolkit::Dispatcher& dispatcher;
};

}  // namespace app
