#pragma once

#include <optional>
#include <string>

namespace qt {

// A release of XWayland, as major.minor.patch (24.1.6).
struct XWaylandRelease {
  int major = 0;
  int minor = 0;
  int patch = 0;
  friend bool operator==(const XWaylandRelease&, const XWaylandRelease&) = default;
};

// The release an X server of the X.Org code base reports in its vendor release number:
// 1MMmmppp, as 12401006 for 24.1.6.
[[nodiscard]] XWaylandRelease DecodeVendorRelease(long vendor_release);

// Whether XWayland makes an X window's input shape the Wayland input region of its surface, so
// that a click on a pixel outside the shape reaches the native Wayland window beneath. 24.1.6 is
// the oldest release measured to do so and 22.1.9 measured not to; the releases in between were
// not measured and are counted with the older ones.
[[nodiscard]] bool PassesInputShapeToWayland(const XWaylandRelease& release);

// The line to print once at start when the program runs through an XWayland that cannot let
// clicks through to native Wayland windows; nullopt otherwise.
[[nodiscard]] std::optional<std::string> XWaylandNotice(const XWaylandRelease& release);

// The XWayland release of Qt's X connection; nullopt when there is no X connection or its server
// is not XWayland.
[[nodiscard]] std::optional<XWaylandRelease> ConnectedXWaylandRelease();

}  // namespace qt
