#pragma once

#include "platform/services.h"

namespace platform {

// The window-system services on X11 (the Shape extension and the EWMH conventions), over the
// connection of x11::Connection(). Without an X connection the window operations do nothing.
class X11WindowSystem final : public WindowSystem {
 public:
  void SetShape(NativeWindow window, const std::vector<Rect>& rects) override;
  void SetStayOnTop(NativeWindow window, bool on_top) override;
};

}  // namespace platform
