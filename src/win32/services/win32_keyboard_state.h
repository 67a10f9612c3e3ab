#pragma once

#include "platform/keyboard_state.h"

namespace win32 {

// The key state of the program's thread as its messages have left it (GetKeyState): a key is down
// when the high bit of its state is set.
class Win32KeyboardState final : public platform::KeyboardState {
 public:
  [[nodiscard]] bool IsDown(platform::Key key) const override;
};

}  // namespace win32
