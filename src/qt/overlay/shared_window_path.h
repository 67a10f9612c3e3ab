#pragma once

#include <functional>

#include "qt/services/shared_images.h"
#include "qt/services/window_system.h"

namespace qt {

// How pixels go straight into the overlay's window from memory shared with the window system: the
// shared images, whether they go that way now, and the native window (0 while there is none).
// `images` is not owned and must outlive whoever puts through the path.
struct SharedWindowPath {
  qt::SharedImages* images = nullptr;
  std::function<bool()> open;
  std::function<qt::NativeWindow()> native_window;

  // The native window to put into now, or 0 when the path is closed or there is no window yet.
  [[nodiscard]] qt::NativeWindow OpenWindow() const {
    if (images == nullptr || (open && !open()) || !native_window) return 0;
    return native_window();
  }
};

}  // namespace qt
