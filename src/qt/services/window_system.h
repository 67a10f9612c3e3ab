#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/geometry.h"

namespace qt {

class SharedImages;

// An opaque native window id (an X11 Window).
using NativeWindow = std::uint64_t;

// Which of a window's shapes to set: the bounding shape decides what is shown, the input shape
// where the pointer is taken.
enum class ShapeParts { Bounding, Input, Both };

// Window-system services for the overlay window.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Sets the window's shapes to the union of rects (window coordinates, device pixels, sorted
  // top to bottom then left to right, y-x banded). The input shape is given to the window
  // manager's frame around the window as well (and again whenever the window is reparented):
  // window managers copy only the bounding shape to their frames, and a frame whose input shape
  // is left whole takes the clicks that an unshaped bounding shape lets through.
  virtual void SetShape(NativeWindow window, const std::vector<core::Rect>& rects,
                        ShapeParts parts) = 0;
  // Removes the window's shapes: all of the window is shown again, or takes input again.
  virtual void ClearShape(NativeWindow window, ShapeParts parts) = 0;
  // Whether the window's pixels carry an alpha channel (a 32-bit visual on X11).
  [[nodiscard]] virtual bool HasAlphaChannel(NativeWindow window) const = 0;
  // Whether a compositing manager draws the screen (an X one, or the Wayland compositor beneath
  // XWayland), so that a window with an alpha channel shows what lies beneath it wherever it is
  // transparent.
  [[nodiscard]] virtual bool CompositorActive() const = 0;
  // Calls `changed` from the event loop whenever a compositing manager starts or stops; an empty
  // function stops the calls. One listener at a time.
  virtual void WatchCompositor(std::function<void()> changed) = 0;
  // Calls `taken` once, from the event loop, when the window's outermost frame (the window
  // manager's frame around it, or the window itself where it has none) next takes a new bounding
  // shape; an empty function cancels the call. A compositing manager may drop what the window
  // showed until then, so a composited window shows its drawn pixels again at that moment.
  virtual void WhenFrameReshaped(NativeWindow window, std::function<void()> taken) = 0;
  // Whether the window system follows the pointer over every window on the screen, so that where
  // it says the pointer is holds after the pointer left the program's windows. XWayland sees the
  // pointer only over X windows: over a Wayland window it keeps the last position it saw.
  [[nodiscard]] virtual bool FollowsPointerEverywhere() const = 0;
  // Gives the operating system back the whole pages of a window buffer that are resident and hold
  // only zeros (transparent or unwritten pixels); the buffer still reads as zeros there. Returns
  // the number of pages given back.
  virtual std::size_t ReleaseZeroPages(std::span<const std::byte> buffer) = 0;
  // Moves the window between the topmost and the normal stacking band, without re-creating,
  // moving, resizing or activating it.
  virtual void SetStayOnTop(NativeWindow window, bool on_top) = 0;
  // Memory the window system shares with the program for putting images into windows; nullptr
  // where there is none.
  [[nodiscard]] virtual SharedImages* Shared() { return nullptr; }
};

}  // namespace qt
