#pragma once

#include "platform/clipboard.h"
#include "platform/cursor_position.h"
#include "platform/dialogs.h"
#include "platform/keyboard_state.h"
#include "platform/monitor.h"
#include "platform/version_source.h"
#include "toolkit/dispatcher.h"
#include "units/calibration_dialog.h"

namespace app {

// The services the window depends on: the platform's in the program, doubles in tests.
struct WindowServices {
  platform::KeyboardState& keyboard;
  platform::CursorPosition& cursor;
  platform::VersionSource& version;
  platform::Dialogs& dialogs;
  // The monitor whose work area the window covers.
  platform::Monitor& monitor;
  platform::Clipboard& clipboard;
  units::CalibrationDialog& calibration;
  // Runs every handler; its title is the application's.
  toolkit::Dispatcher& dispatcher;
};

}  // namespace app
