#pragma once

#include "platform/services.h"
#include "toolkit/dialogs.h"

namespace app {

// The services the window depends on: X11 ones in the program, doubles in tests.
struct FormServices {
  platform::WindowSystem& windows;
  platform::KeyboardState& keyboard;
  platform::CursorPosition& cursor;
  platform::VersionSource& version;
  toolkit::Dialogs& dialogs;
};

}  // namespace app
