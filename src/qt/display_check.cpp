/*
 * Settles the environment variables that choose Qt's platform and scaling, then checks that an X
 * server can be reached. It must run before QApplication is constructed, which reads them.
 */
#include "qt/display_check.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "qt/session_bus.h"
#include "qt/services/display_probe.h"

namespace qt {
namespace {

[[nodiscard]] std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

bool PrepareDisplay() {
  setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
  setenv("QT_SCALE_FACTOR", "1", 1);
  unsetenv("QT_SCREEN_SCALE_FACTORS");
  unsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
  AvoidSessionBusAutolaunch();

  const std::string_view platform = Env("QT_QPA_PLATFORM");
  // These platforms need no X server, so they return before xcb is forced below.
  if (platform == "offscreen" || platform == "minimal") return true;

  if (!Env("WAYLAND_DISPLAY").empty() || platform.starts_with("wayland")) {
    std::fputs(
        "Vantor needs X11 for its see-through overlay; on this Wayland desktop it runs through "
        "XWayland.\n",
        stderr);
  }
  // Replaces even a wayland setting; `platform` may view the old value, so it is not read after
  // this.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (Env("DISPLAY").empty() || !qt::XServerReachable()) {
    std::fputs("Vantor cannot start: no X server is reachable (set DISPLAY to an X display).\n",
               stderr);
    return false;
  }
  return true;
}

}  // namespace qt
