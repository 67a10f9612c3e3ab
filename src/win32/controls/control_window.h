#pragma once

#include <windows.h>

#include <string>

#include "core/colour.h"
#include "core/geometry.h"
#include "toolkit/component.h"
#include "toolkit/control.h"
#include "toolkit/dispatcher.h"
#include "win32/window/key_preview.h"

// What the panel's native controls share: their place in the parent's client area, their texts,
// their brushes and pointers, and the services of the window they belong to.
namespace win32 {

// The window a control belongs to: its module, the dispatcher its handlers run through and the
// window's key preview.
struct ControlContext {
  HINSTANCE instance = nullptr;
  const toolkit::Dispatcher* dispatcher = nullptr;
  KeyPreview* keys = nullptr;
};

// The window's rectangle in its parent's client area.
[[nodiscard]] core::Rect BoundsOf(HWND hwnd);
void SetBoundsOf(HWND hwnd, const core::Rect& bounds);
// The window text, UTF-8.
[[nodiscard]] std::string TextOf(HWND hwnd);
void SetTextOf(HWND hwnd, const std::string& text);
// A window's pointer shape as Windows' cursor.
[[nodiscard]] HCURSOR CursorFor(toolkit::PointerShape shape);
// The width of a text in a window's font, in device pixels.
[[nodiscard]] int TextWidth(HWND hwnd, const std::string& text);
// The button of a mouse button message.
[[nodiscard]] toolkit::MouseButton ButtonOfMessage(UINT message);
// Whether any mouse button is down, from a mouse message's key flags.
[[nodiscard]] bool ButtonsDown(WPARAM keys);
// The key and character messages the key preview sees.
[[nodiscard]] bool IsKeyMessage(UINT message);

// A solid brush of one colour, made anew when the colour changes.
class SolidBrush {
 public:
  explicit SolidBrush(core::Colour colour) : colour_(colour) {}
  ~SolidBrush() { Release(); }
  SolidBrush(const SolidBrush&) = delete;
  SolidBrush& operator=(const SolidBrush&) = delete;

  [[nodiscard]] core::Colour Colour() const { return colour_; }
  void SetColour(core::Colour colour);
  [[nodiscard]] HBRUSH Handle();

 private:
  void Release();

  core::Colour colour_;
  HBRUSH brush_ = nullptr;
};

// A Windows system colour ($BBGGRR, which a COLORREF is).
[[nodiscard]] inline core::Colour SystemColour(int index) {
  return static_cast<core::Colour>(GetSysColor(index));
}

}  // namespace win32
