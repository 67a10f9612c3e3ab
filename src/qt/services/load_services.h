#pragma once

#include <memory>

#include "platform/cursor_position.h"
#include "qt/services/font_resolution.h"
#include "platform/screen_reader.h"
#include "platform/version_source.h"
#include "qt/services/window_system.h"

namespace qt {

// The operating-system services the program runs with; none is ever missing. The keyboard state
// is not among them: the program keeps it from its own key events.
struct Services {
  std::unique_ptr<WindowSystem> window_system;
  std::unique_ptr<platform::CursorPosition> cursor;
  std::unique_ptr<FontResolution> font_resolution;
  std::unique_ptr<platform::VersionSource> version;
  // Unavailable in a Wayland session, whose X server shows only the X clients.
  std::unique_ptr<platform::ScreenReader> screen_reader;
};

// The X11 services over Qt's own X connection when the Qt GUI application runs on X11 ("xcb") and
// has a connection; the null ones otherwise, such as on Qt's offscreen platform, where the
// program's windows are not X windows. The version information is read from the executable either
// way. Call it once the QGuiApplication exists; the services must not outlive it.
[[nodiscard]] Services LoadServices();

}  // namespace qt
