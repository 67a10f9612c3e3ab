#pragma once

#include "platform/services.h"

namespace platform {

// The live key state from the X server's keymap (XQueryKeymap). Shift and Control count as down
// when either the left or the right key is. Without an X connection no key is down.
class X11KeyboardState final : public KeyboardState {
 public:
  [[nodiscard]] bool IsDown(Key key) const override;
};

}  // namespace platform
