#include "platform/x11_window_system.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/work_area.h"
#include "platform/x11_connection.h"

namespace platform {
namespace {

// _NET_WM_STATE client message actions.
constexpr long kNetWmStateRemove = 0;
constexpr long kNetWmStateAdd = 1;
// Source indication of a normal application in EWMH client messages.
constexpr long kSourceApplication = 1;

// X rectangles hold 16-bit coordinates. Each rectangle is clipped to that coordinate space rather
// than truncated; clipping keeps y-x banding, and rectangles left empty are dropped.
[[nodiscard]] std::vector<XRectangle> ToXRectangles(const std::vector<Rect>& rects) {
  constexpr Rect kCoordinateSpace{INT16_MIN, INT16_MIN, INT16_MAX - INT16_MIN,
                                  INT16_MAX - INT16_MIN};
  std::vector<XRectangle> result;
  result.reserve(rects.size());
  for (const Rect& rect : rects) {
    if (auto clipped = Intersect(rect, kCoordinateSpace)) {
      result.push_back(XRectangle{static_cast<short>(clipped->x), static_cast<short>(clipped->y),
                                  static_cast<unsigned short>(clipped->width),
                                  static_cast<unsigned short>(clipped->height)});
    }
  }
  return result;
}

[[nodiscard]] Rect DefaultScreenRect(Display* display) {
  const int screen = DefaultScreen(display);
  return {0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
}

// The 32-bit CARDINAL values of a property of the root window; empty when it is missing or of
// another type or format.
[[nodiscard]] std::vector<std::uint32_t> RootCardinals(Display* display, const char* name) {
  const Atom property = XInternAtom(display, name, True);
  if (property == None) return {};
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long bytes_after = 0;
  unsigned char* data = nullptr;
  const int status =
      XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False, XA_CARDINAL,
                         &type, &format, &count, &bytes_after, &data);
  std::vector<std::uint32_t> values;
  if (status == Success && type == XA_CARDINAL && format == 32 && data != nullptr) {
    // Xlib hands 32-bit items out as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; i < count; ++i) {
      values.push_back(static_cast<std::uint32_t>(items[i]));
    }
  }
  if (data != nullptr) XFree(data);
  return values;
}

}  // namespace

void X11WindowSystem::SetShape(NativeWindow window, const std::vector<Rect>& rects) {
  Display* display = x11::Connection();
  if (display == nullptr) return;
  std::vector<XRectangle> x_rects = ToXRectangles(rects);
  // ShapeSet with no rectangles gives an empty shape: nothing shown, every click passes through.
  for (int kind : {ShapeBounding, ShapeInput}) {
    XShapeCombineRectangles(display, static_cast<Window>(window), kind, 0, 0, x_rects.data(),
                            static_cast<int>(x_rects.size()), ShapeSet, YXBanded);
  }
  XFlush(display);
}

void X11WindowSystem::SetStayOnTop(NativeWindow window, bool on_top) {
  Display* display = x11::Connection();
  if (display == nullptr) return;
  // The window manager owns the stacking of managed windows; it is asked through the root window.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(window);
  event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = on_top ? kNetWmStateAdd : kNetWmStateRemove;
  event.xclient.data.l[1] = static_cast<long>(XInternAtom(display, "_NET_WM_STATE_ABOVE", False));
  event.xclient.data.l[2] = 0;
  event.xclient.data.l[3] = kSourceApplication;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display);
}

Rect X11WindowSystem::WorkArea() const {
  Display* display = x11::Connection();
  if (display == nullptr) return {};
  return WorkAreaFromProperty(RootCardinals(display, "_NET_WORKAREA"), DefaultScreenRect(display));
}

Rect X11WindowSystem::ScreenGeometry() const {
  Display* display = x11::Connection();
  if (display == nullptr) return {};
  return DefaultScreenRect(display);
}

bool X11WindowSystem::HasCompositor() const {
  Display* display = x11::Connection();
  if (display == nullptr) return false;
  const std::string selection = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
  return XGetSelectionOwner(display, XInternAtom(display, selection.c_str(), False)) != None;
}

}  // namespace platform
