#pragma once

#include <windows.h>

#include <string>

#include "toolkit/colour_swatch.h"
#include "win32/controls/control_window.h"
#include "win32/window/message_target.h"

namespace win32 {

// A swatch of the program's own window class: its fill colour inside a black outline. It keeps
// the pointer from a press until every button is up, so that the release is its own wherever the
// pointer is. Its window text is its accessible name. The object ends with its window.
class ColourSwatch final : public toolkit::ColourSwatch, public MessageTarget {
 public:
  ColourSwatch(std::string name, HWND parent, const ControlContext& context,
               const core::Rect& bounds);

  [[nodiscard]] HWND Handle() const { return hwnd_; }
  [[nodiscard]] core::Colour FillColour() const override { return fill_.Colour(); }
  void SetFillColour(core::Colour colour) override;
  void SetScale(double scale) override;
  [[nodiscard]] core::Rect Bounds() const override { return BoundsOf(hwnd_); }
  void SetBounds(const core::Rect& bounds) override { SetBoundsOf(hwnd_, bounds); }
  void SetAccessibleName(const std::string& name) override { SetTextOf(hwnd_, name); }
  void SetAccessibleDescription(const std::string& description) override {
    description_ = description;
  }
  void SetPointer(toolkit::PointerShape shape) { cursor_ = CursorFor(shape); }

  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint();

  ControlContext context_;
  HWND hwnd_ = nullptr;
  SolidBrush fill_{core::kWhite};
  std::string description_;
  int outline_width_ = 1;
  HCURSOR cursor_;
};

}  // namespace win32
