/*
 * Reads the release number of the XWayland server behind Qt's X connection, splits it into three
 * parts and words a warning for releases below 24.1. Decoding and wording work on plain values, so
 * only the lookup needs a running application.
 */
#include "qt/services/xwayland_notice.h"

// Qt before Xlib: Xlib defines macros (None, Bool, Status) that collide with Qt's names.
#include <QGuiApplication>

#include <X11/Xlib.h>

namespace qt {

XWaylandRelease DecodeVendorRelease(long vendor_release) {
  // For 12401006, the first division gives 124 and the remainder drops the leading 1, leaving 24;
  // 12401 % 100 gives 1, and the last three digits give 6.
  return {static_cast<int>(vendor_release / 100000 % 100),
          static_cast<int>(vendor_release / 1000 % 100), static_cast<int>(vendor_release % 1000)};
}

bool PassesInputShapeToWayland(const XWaylandRelease& release) {
  return release.major > 24 || (release.major == 24 && release.minor >= 1);
}

std::optional<std::string> XWaylandNotice(const XWaylandRelease& release) {
  if (PassesInputShapeToWayland(release)) return std::nullopt;
  return "vantor: XWayland " + std::to_string(release.major) + "." + std::to_string(release.minor) +
         "." + std::to_string(release.patch) +
         " lets clicks on empty parts of the overlay reach X11 windows only, not native Wayland "
         "windows; for those, use an X11 session or XWayland 24.1 or newer.";
}

std::optional<XWaylandRelease> ConnectedXWaylandRelease() {
  auto* gui = qGuiApp;
  if (gui == nullptr) return std::nullopt;
  // Null when Qt runs on a platform other than X11.
  auto* x11 = gui->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  if (display == nullptr) return std::nullopt;
  int opcode = 0;
  int event = 0;
  int error = 0;
  if (!XQueryExtension(display, "XWAYLAND", &opcode, &event, &error)) return std::nullopt;
  return DecodeVendorRelease(VendorRelease(display));
}

}  // namespace qt
