#pragma once

#include <windows.h>

#include <string>

#include "toolkit/check_box.h"
#include "win32/controls/control_window.h"
#include "win32/window/message_target.h"

namespace win32 {

// A BUTTON with BS_AUTOCHECKBOX: the native box toggles on a left click anywhere on it and on
// Space. Subclassed for OnMouseUp at the release of any button (after the click's toggle), and
// for the arrow keys, which move the focus along the tab stops. UI Automation names it by its
// caption and reads its state natively. The object ends with its window.
class CheckBox final : public toolkit::CheckBox, public MessageTarget {
 public:
  CheckBox(std::string name, HWND parent, const ControlContext& context, const core::Rect& bounds);

  [[nodiscard]] HWND Handle() const { return hwnd_; }
  [[nodiscard]] std::string Caption() const override { return TextOf(hwnd_); }
  void SetCaption(const std::string& caption) override { SetTextOf(hwnd_, caption); }
  [[nodiscard]] bool Checked() const override;
  void SetChecked(bool checked) override;
  [[nodiscard]] core::Colour Colour() const override { return background_.Colour(); }
  void SetColour(core::Colour colour) override;
  [[nodiscard]] core::Colour FontColour() const override { return font_colour_; }
  void SetFontColour(core::Colour colour) override;
  // The box follows the window's DPI natively; the factor is kept for what asks for it.
  void SetScale(double scale) override { scale_ = scale; }
  [[nodiscard]] double Scale() const { return scale_; }
  [[nodiscard]] core::Rect Bounds() const override { return BoundsOf(hwnd_); }
  void SetBounds(const core::Rect& bounds) override { SetBoundsOf(hwnd_, bounds); }
  void SetAccessibleName(const std::string& name) override { accessible_name_ = name; }
  void SetAccessibleDescription(const std::string& description) override {
    description_ = description;
  }

  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  bool HandleReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  void RaiseMouseUp(UINT message, LPARAM lparam);

  ControlContext context_;
  HWND hwnd_ = nullptr;
  SolidBrush background_;
  core::Colour font_colour_;
  double scale_ = 1.0;
  std::string accessible_name_;
  std::string description_;
};

}  // namespace win32
