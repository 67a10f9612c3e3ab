#pragma once

#include "platform/cursor_position.h"

struct _XDisplay;

namespace platform {

// The pointer's position on the root window (XQueryPointer), over an open connection that
// outlives this object.
class X11CursorPosition final : public CursorPosition {
 public:
  explicit X11CursorPosition(_XDisplay& display) : display_(&display) {}

  [[nodiscard]] ScreenPoint Position() const override;

 private:
  _XDisplay* display_;
};

}  // namespace platform
