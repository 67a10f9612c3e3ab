/*
 * Chooses the set of services once, by whether Qt has an X11 display. With one, the X11
 * implementations are built on that display or its xcb connection, which they borrow from Qt;
 * without one, null implementations fill the same slots, so callers need no null checks. The
 * screen reader also depends on the session type, while the version source is the same in both
 * cases.
 */
#include "qt/services/load_services.h"

// Qt before Xlib: Xlib defines macros (None, Bool, Status) that collide with Qt's names.
#include <QGuiApplication>
#include <cstdlib>
#include <utility>

#include "qt/services/executable_version_source.h"
#include "platform/null_services.h"
#include "qt/services/null_x_services.h"
#include "qt/services/x11_cursor_position.h"
#include "qt/services/x11_font_resolution.h"
#include "qt/services/x11_screen_reader.h"
#include "qt/services/x11_shared_images.h"
#include "qt/services/x11_window_system.h"

namespace qt {
namespace {

// Qt's own X connection, so that our requests reach the server in order with Qt's; nullptr when
// Qt does not run on X11.
[[nodiscard]] bool InWaylandSession() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no Wayland session.
  return wayland != nullptr && *wayland != '\0';
}

[[nodiscard]] _XDisplay* QtX11Display() {
  // The cast gives nullptr when there is no application object yet or it is not a GUI one.
  auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (gui == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = gui->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->display() : nullptr;
}

}  // namespace

Services LoadServices() {
  Services services;
  if (_XDisplay* display = QtX11Display()) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    auto window_system = std::make_unique<X11WindowSystem>(*display);
    // The shared images use the xcb connection of the same Qt application whose Xlib display the
    // window system uses.
    window_system->SetShared(std::make_unique<X11SharedImages>(*x11->connection()));
    services.window_system = std::move(window_system);
    services.cursor = std::make_unique<X11CursorPosition>(*display);
    services.font_resolution = std::make_unique<X11FontResolution>(*display);
    // Qt can run on X11 inside a Wayland session; then only the screen reader is replaced, and the
    // other X11 services stay in use.
    if (InWaylandSession()) {
      services.screen_reader = std::make_unique<platform::NullScreenReader>(platform::ScreenReader::Refusal::Wayland);
    } else {
      services.screen_reader = std::make_unique<X11ScreenReader>(*x11->connection());
    }
  } else {
    // The refusal keeps the reason apart: a Wayland session, or no screen to read.
    services.screen_reader = std::make_unique<platform::NullScreenReader>(
        InWaylandSession() ? platform::ScreenReader::Refusal::Wayland : platform::ScreenReader::Refusal::NoScreen);
    services.window_system = std::make_unique<NullWindowSystem>();
    services.cursor = std::make_unique<platform::NullCursorPosition>();
    services.font_resolution = std::make_unique<NullFontResolution>();
  }
  services.version = std::make_unique<ExecutableVersionSource>();
  return services;
}

}  // namespace qt
