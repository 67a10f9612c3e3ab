#pragma once

#include "platform/window_system.h"

struct _XDisplay;

namespace platform {

// The window-system services on X11 (the Shape extension and the EWMH conventions), over an open
// connection that outlives this object.
class X11WindowSystem final : public WindowSystem {
 public:
  explicit X11WindowSystem(_XDisplay& display) : display_(&display) {}

  void SetShape(NativeWindow window, const std::vector<Rect>& rects, ShapeParts parts) override;
  void SetStayOnTop(NativeWindow window, bool on_top) override;

 private:
  _XDisplay* display_;
};

}  // namespace platform
