/*
 * Finds the Xft.dpi setting by parsing the connection's resource string into a temporary database;
 * a failed step gives std::nullopt.
 */
#include "platform/x11_font_resolution.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include "platform/x11_connection.h"

namespace platform {

std::optional<std::string> X11FontResolution::XftDpi() const {
  Display* display = x11::Connection();
  if (display == nullptr) return std::nullopt;
  const char* resources = XResourceManagerString(display);
  if (resources == nullptr) return std::nullopt;
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources);
  if (database == nullptr) return std::nullopt;
  std::optional<std::string> dpi;
  char* type = nullptr;
  XrmValue value{};
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) == True &&
      value.addr != nullptr) {
    // The text is copied here because value.addr points into the database, which is destroyed
    // below.
    dpi = std::string(value.addr);
  }
  XrmDestroyDatabase(database);
  return dpi;
}

}  // namespace platform
