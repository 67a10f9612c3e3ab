#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry.h"

// Operating-system services behind small interfaces. Nothing here includes X11 headers; the X11
// implementations live in x11_*.cpp and the test doubles in fake_services.h.
namespace platform {

using core::Rect;
using core::ScreenPoint;

// An opaque native window id (an X11 Window).
using NativeWindow = std::uint64_t;

enum class Key { Shift, Control, Left, Up, Right, Down };

// "Is this key down now", from the live keyboard state.
class KeyboardState {
 public:
  virtual ~KeyboardState() = default;
  [[nodiscard]] virtual bool IsDown(Key key) const = 0;
};

// The pointer's position in screen device pixels.
class CursorPosition {
 public:
  virtual ~CursorPosition() = default;
  [[nodiscard]] virtual ScreenPoint Position() const = 0;
};

// Window-system services for the overlay window.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Sets both the bounding and the input shape of the window to the union of rects (window
  // coordinates, device pixels, sorted top to bottom then left to right, y-x banded).
  virtual void SetShape(NativeWindow window, const std::vector<Rect>& rects) = 0;
  // Moves the window between the topmost and the normal stacking band, without re-creating,
  // moving, resizing or activating it.
  virtual void SetStayOnTop(NativeWindow window, bool on_top) = 0;
};

// The executable's own version information: string blocks by name ("041103A4"), each a map of
// keys ("FileVersion") to values. Absent when the executable carries none or it cannot be read.
struct VersionResource {
  std::map<std::string, std::map<std::string, std::string>> string_blocks;
  std::uint16_t language = 0;
  std::uint16_t code_page = 0;
  std::uint16_t file_version[4] = {0, 0, 0, 0};
};

class VersionSource {
 public:
  virtual ~VersionSource() = default;
  [[nodiscard]] virtual std::optional<VersionResource> Read() const = 0;
};

// The decimal separator of the user's locale, one Unicode character: "." when it cannot be read or
// is longer than one character.
[[nodiscard]] char32_t ReadLocaleDecimalSeparator();

}  // namespace platform
