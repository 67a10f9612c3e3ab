#pragma once

#include <windows.h>

#include <string>

#include "toolkit/label.h"
#include "win32/controls/control_window.h"
#include "win32/window/message_target.h"

namespace win32 {

// A STATIC control: its caption on its own background colour (WM_CTLCOLORSTATIC, which the
// parent hands back here). A label takes every mouse press (SS_NOTIFY); a readout's caption takes
// none (the pointer passes to what lies beneath), is centred vertically and ends in an ellipsis
// where it does not fit. UI Automation names the element by its caption. The object ends with its
// window.
class Label final : public toolkit::Label, public MessageTarget {
 public:
  enum class Kind { Label, ReadoutCaption };

  Label(std::string name, HWND parent, const ControlContext& context, const core::Rect& bounds,
        Kind kind = Kind::Label);

  [[nodiscard]] HWND Handle() const { return hwnd_; }
  [[nodiscard]] std::string Caption() const override { return TextOf(hwnd_); }
  void SetCaption(const std::string& caption) override { SetTextOf(hwnd_, caption); }
  void SetVisible(bool visible) override;
  [[nodiscard]] bool Visible() const override { return IsWindowVisible(hwnd_) != FALSE; }
  [[nodiscard]] core::Colour Colour() const override { return background_.Colour(); }
  void SetColour(core::Colour colour) override;
  [[nodiscard]] core::Colour FontColour() const override { return font_colour_; }
  void SetFontColour(core::Colour colour) override;
  [[nodiscard]] int CaptionWidth(const std::string& caption) const override {
    return TextWidth(hwnd_, caption);
  }
  [[nodiscard]] core::Rect Bounds() const override { return BoundsOf(hwnd_); }
  void SetBounds(const core::Rect& bounds) override { SetBoundsOf(hwnd_, bounds); }
  void SetAccessibleName(const std::string& name) override { accessible_name_ = name; }
  void SetAccessibleDescription(const std::string& description) override {
    description_ = description;
  }
  void SetPointer(toolkit::PointerShape shape) { cursor_ = CursorFor(shape); }

  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  bool HandleReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  ControlContext context_;
  HWND hwnd_ = nullptr;
  SolidBrush background_;
  core::Colour font_colour_;
  std::string accessible_name_;
  std::string description_;
  HCURSOR cursor_ = nullptr;
};

}  // namespace win32
