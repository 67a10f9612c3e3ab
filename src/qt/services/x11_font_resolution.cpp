/*
 * Parses the connection's resource string into a temporary database at each call and returns the
 * Xft.dpi entry as text.
 */
#include "qt/services/x11_font_resolution.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

namespace qt {

std::optional<std::string> X11FontResolution::XftDpi() const {
  const char* resources = XResourceManagerString(display_);
  if (resources == nullptr) return std::nullopt;
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources);
  if (database == nullptr) return std::nullopt;
  std::optional<std::string> dpi;
  char* type = nullptr;
  XrmValue value{};
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) == True &&
      value.addr != nullptr) {
    // Copied because the value points into the database, which is destroyed below.
    dpi = std::string(value.addr);
  }
  XrmDestroyDatabase(database);
  return dpi;
}

}  // namespace qt
