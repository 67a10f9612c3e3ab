#include "platform/x11_keyboard_state.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <array>

#include "platform/x11_connection.h"

namespace platform {
namespace {

// The keys that count as the given one; NoSymbol fills unused places.
[[nodiscard]] std::array<KeySym, 2> KeySymsFor(Key key) {
  switch (key) {
    case Key::Shift:
      return {XK_Shift_L, XK_Shift_R};
    case Key::Control:
      return {XK_Control_L, XK_Control_R};
    case Key::Left:
      return {XK_Left, NoSymbol};
    case Key::Up:
      return {XK_Up, NoSymbol};
    case Key::Right:
      return {XK_Right, NoSymbol};
    case Key::Down:
      return {XK_Down, NoSymbol};
  }
  return {NoSymbol, NoSymbol};
}

}  // namespace

bool X11KeyboardState::IsDown(Key key) const {
  Display* display = x11::Connection();
  if (display == nullptr) return false;
  // One bit per keycode, keycode k at bit k % 8 of byte k / 8.
  std::array<char, 32> keymap{};
  XQueryKeymap(display, keymap.data());
  for (KeySym keysym : KeySymsFor(key)) {
    if (keysym == NoSymbol) continue;
    const KeyCode code = XKeysymToKeycode(display, keysym);
    if (code != 0 && (static_cast<unsigned char>(keymap[code / 8]) >> (code % 8)) & 1u) {
      return true;
    }
  }
  return false;
}

}  // namespace platform
