#pragma once

namespace platform {

enum class Key { Shift, Control, Left, Up, Right, Down };

// "Is this key down now", from the live keyboard state.
class KeyboardState {
 public:
  virtual ~KeyboardState() = default;
  [[nodiscard]] virtual bool IsDown(Key key) const = 0;
};

}  // namespace platform
