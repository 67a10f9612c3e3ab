#include "qt/services/x11_window_system.h"

// Qt before Xlib: Xlib defines macros (None, Bool, Status) that collide with Qt's names.
#include <QCoreApplication>

#include "qt/services/xcb_event_watch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qt {
namespace {

// _NET_WM_STATE client message actions.
constexpr long kNetWmStateRemove = 0;
constexpr long kNetWmStateAdd = 1;
// Source indication of a normal application in EWMH client messages.
constexpr long kSourceApplication = 1;

// The overlap of two rectangles, in 64 bits so that rectangles reaching the ends of the 32-bit
// range cannot overflow; nothing when they do not overlap.
[[nodiscard]] std::optional<core::Rect> Intersect(const core::Rect& a, const core::Rect& b) {
  const std::int64_t left = std::max<std::int64_t>(a.x, b.x);
  const std::int64_t top = std::max<std::int64_t>(a.y, b.y);
  const std::int64_t right =
      std::min<std::int64_t>(std::int64_t{a.x} + a.width, std::int64_t{b.x} + b.width);
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t{a.y} + a.height, std::int64_t{b.y} + b.height);
  if (right <= left || bottom <= top) return std::nullopt;
  return core::Rect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                    static_cast<std::int32_t>(right - left),
                    static_cast<std::int32_t>(bottom - top)};
}

// X rectangles hold 16-bit coordinates. Each rectangle is clipped to that coordinate space rather
// than truncated; clipping keeps y-x banding, and rectangles left empty are dropped.
[[nodiscard]] std::vector<XRectangle> ToXRectangles(const std::vector<core::Rect>& rects) {
  constexpr core::Rect kCoordinateSpace{INT16_MIN, INT16_MIN, INT16_MAX - INT16_MIN,
                                        INT16_MAX - INT16_MIN};
  std::vector<XRectangle> result;
  result.reserve(rects.size());
  for (const core::Rect& rect : rects) {
    if (auto clipped = Intersect(rect, kCoordinateSpace)) {
      result.push_back(XRectangle{static_cast<short>(clipped->x), static_cast<short>(clipped->y),
                                  static_cast<unsigned short>(clipped->width),
                                  static_cast<unsigned short>(clipped->height)});
    }
  }
  return result;
}

}  // namespace

X11WindowSystem::X11WindowSystem(_XDisplay& display)
    : display_(&display),
      compositor_selection_(XInternAtom(
          display_, ("_NET_WM_CM_S" + std::to_string(DefaultScreen(display_))).c_str(), False)) {
  int opcode = 0;
  int event = 0;
  int error = 0;
  xwayland_ = XQueryExtension(display_, "XWAYLAND", &opcode, &event, &error) != 0;
  if (XShapeQueryExtension(display_, &event, &error)) shape_event_base_ = event;
}

X11WindowSystem::~X11WindowSystem() {
  WatchCompositor({});
  frame_watch_.reset();
  reparent_watch_.reset();
}

bool X11WindowSystem::HasAlphaChannel(NativeWindow window) const {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display_, static_cast<Window>(window), &attributes) != 0 &&
         attributes.depth == 32;
}

bool X11WindowSystem::CompositorActive() const {
  // Under XWayland the Wayland compositor shows every X window with its alpha, whether or not an
  // X compositing manager holds the selection (sway has none): without an alpha channel the key
  // pixels would show, as XWayland does not clip what it shows to the bounding shape.
  return xwayland_ || XGetSelectionOwner(display_, compositor_selection_) != 0;
}

void X11WindowSystem::WatchCompositor(std::function<void()> changed) {
  compositor_watch_.reset();
  int event_base = 0;
  int error_base = 0;
  if (!changed || QCoreApplication::instance() == nullptr ||
      !XFixesQueryExtension(display_, &event_base, &error_base)) {
    return;
  }
  // Reported to the root window: a registration of its own beside any that Qt makes.
  XFixesSelectSelectionInput(display_, DefaultRootWindow(display_), compositor_selection_,
                             XFixesSetSelectionOwnerNotifyMask |
                                 XFixesSelectionWindowDestroyNotifyMask |
                                 XFixesSelectionClientCloseNotifyMask);
  XFlush(display_);
  // A new owner of a selection, or its owner gone. Other selections (the clipboard) notify too:
  // only a change of whether the compositor runs is passed on.
  const int notify_type = event_base + XFixesSelectionNotify;
  compositor_watch_ = std::make_unique<XcbEventWatch>(
      [this, notify_type, changed = std::move(changed), active = CompositorActive()](
          std::uint8_t type, const void*) mutable {
        if (type != notify_type) return;
        const bool now = CompositorActive();
        if (now == active) return;
        active = now;
        changed();
      });
}

void X11WindowSystem::WhenFrameReshaped(NativeWindow window, std::function<void()> taken) {
  frame_reshaped_ = std::move(taken);
  if (!frame_reshaped_ || shape_event_base_ < 0 || QCoreApplication::instance() == nullptr) return;
  // The window manager may reparent the window at any time: the frame is looked up each time.
  const Window frame = FrameOf(window).window;
  if (frame == 0) return;
  if (frame != watched_frame_) {
    XShapeSelectInput(display_, frame, ShapeNotifyMask);
    XFlush(display_);
    watched_frame_ = frame;
  }
  if (frame_watch_) return;
  // A ShapeNotify event: its type, the shape's kind, a sequence number, then the window.
  struct ShapeNotifyEvent {
    std::uint8_t type;
    std::uint8_t kind;
    std::uint16_t sequence;
    std::uint32_t window;
  };
  const int notify_type = shape_event_base_ + ShapeNotify;
  frame_watch_ =
      std::make_unique<XcbEventWatch>([this, notify_type](std::uint8_t type, const void* event) {
        if (type != notify_type || !frame_reshaped_) return;
        const auto* notify = static_cast<const ShapeNotifyEvent*>(event);
        if (notify->kind != ShapeBounding || notify->window != watched_frame_) return;
        // Cleared before the call, which may ask again.
        std::exchange(frame_reshaped_, {})();
      });
}

void X11WindowSystem::SetShape(NativeWindow window, const std::vector<core::Rect>& rects,
                               ShapeParts parts) {
  std::vector<XRectangle> x_rects = ToXRectangles(rects);
  // ShapeSet with no rectangles gives an empty shape: nothing shown, every click passes through.
  auto set = [&](int kind) {
    XShapeCombineRectangles(display_, static_cast<Window>(window), kind, 0, 0, x_rects.data(),
                            static_cast<int>(x_rects.size()), ShapeSet, YXBanded);
  };
  if (parts != ShapeParts::Input) set(ShapeBounding);
  if (parts != ShapeParts::Bounding) {
    set(ShapeInput);
    ShareInputShapeWithFrame(window);
  }
  XFlush(display_);
}

X11WindowSystem::Frame X11WindowSystem::FrameOf(NativeWindow window) const {
  Frame frame{static_cast<Window>(window), 0, 0};
  for (;;) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, frame.window, &root, &parent, &children, &count) == 0) return {};
    if (children != nullptr) XFree(children);
    if (parent == 0 || parent == root) return frame;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, frame.window, &attributes) == 0) return {};
    frame.x += attributes.x + attributes.border_width;
    frame.y += attributes.y + attributes.border_width;
    frame.window = parent;
  }
}

void X11WindowSystem::ShareInputShapeWithFrame(NativeWindow window) {
  if (window != input_window_) {
    input_window_ = window;
    input_frame_ = FrameOf(window);
  }
  CopyInputShapeToFrame();
  if (reparent_watch_ || QCoreApplication::instance() == nullptr) return;
  // ReparentNotify and MapNotify share their layout up to the window: its type, a pad byte, a
  // sequence number, the window the event was reported to, then the window itself.
  struct StructureEvent {
    std::uint8_t type;
    std::uint8_t pad;
    std::uint16_t sequence;
    std::uint32_t event;
    std::uint32_t window;
  };
  reparent_watch_ = std::make_unique<XcbEventWatch>([this](std::uint8_t type, const void* event) {
    if (type != ReparentNotify && type != MapNotify) return;
    if (static_cast<const StructureEvent*>(event)->window != input_window_) return;
    input_frame_ = FrameOf(input_window_);
    CopyInputShapeToFrame();
    XFlush(display_);
  });
}

void X11WindowSystem::CopyInputShapeToFrame() {
  const auto window = static_cast<Window>(input_window_);
  if (input_frame_.window == 0 || input_frame_.window == window) return;
  // Copied by the server from the window's own input shape, offset by the window's place in the
  // frame; the frame's decorations, where it has any, take no clicks of the overlay's.
  XShapeCombineShape(display_, input_frame_.window, ShapeInput, input_frame_.x, input_frame_.y,
                     window, ShapeInput, ShapeSet);
}

void X11WindowSystem::ClearShape(NativeWindow window, ShapeParts parts) {
  if (parts != ShapeParts::Input) {
    XShapeCombineMask(display_, static_cast<Window>(window), ShapeBounding, 0, 0, 0, ShapeSet);
  }
  if (parts != ShapeParts::Bounding) {
    XShapeCombineMask(display_, static_cast<Window>(window), ShapeInput, 0, 0, 0, ShapeSet);
    ShareInputShapeWithFrame(window);
  }
  XFlush(display_);
}

void X11WindowSystem::SetStayOnTop(NativeWindow window, bool on_top) {
  // The window manager owns the stacking of managed windows; it is asked through the root window.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = static_cast<Window>(window);
  event.xclient.message_type = XInternAtom(display_, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = on_top ? kNetWmStateAdd : kNetWmStateRemove;
  event.xclient.data.l[1] = static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_ABOVE", False));
  event.xclient.data.l[2] = 0;
  event.xclient.data.l[3] = kSourceApplication;
  XSendEvent(display_, DefaultRootWindow(display_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display_);
}

}  // namespace qt
