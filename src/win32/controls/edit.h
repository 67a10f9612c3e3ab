#pragma once

#include <windows.h>

#include <string>

#include "toolkit/edit.h"
#include "win32/controls/control_window.h"
#include "win32/window/message_target.h"

namespace win32 {

// A single-line EDIT control (ES_AUTOHSCROLL) without a border of its own. Its frame lies in a
// non-client ring as wide as the frame, so the text always keeps clear of it and the control's
// own drawing of the text (which happens outside WM_PAINT as the user types) never covers it; the
// ring is drawn in COLOR_BTNSHADOW when the flat frame is on and in the background colour
// otherwise. EN_CHANGE raises OnChange for every change and OnEdit only for the user's: a text the
// program sets raises OnChange alone. UI Automation reads the text as the element's value; the
// accessible name is kept for what asks for it. The object ends with its window.
class Edit final : public toolkit::Edit, public MessageTarget {
 public:
  Edit(std::string name, HWND parent, const ControlContext& context, const core::Rect& bounds);

  [[nodiscard]] HWND Handle() const { return hwnd_; }
  [[nodiscard]] std::string Text() const override { return TextOf(hwnd_); }
  void SetText(const std::string& text) override;
  [[nodiscard]] core::Colour Colour() const override { return background_.Colour(); }
  void SetColour(core::Colour colour) override;
  [[nodiscard]] core::Colour FontColour() const override { return font_colour_; }
  void SetFontColour(core::Colour colour) override;
  [[nodiscard]] bool HasFlatFrame() const override { return flat_frame_; }
  void SetFlatFrame(bool on) override;
  void SetScale(double scale) override;
  [[nodiscard]] bool InputMethodEnabled() const override { return input_method_; }
  void SetInputMethodEnabled(bool on) override;
  [[nodiscard]] core::Rect Bounds() const override { return BoundsOf(hwnd_); }
  void SetBounds(const core::Rect& bounds) override { SetBoundsOf(hwnd_, bounds); }
  void SetAccessibleName(const std::string& name) override { accessible_name_ = name; }
  void SetAccessibleDescription(const std::string& description) override {
    description_ = description;
  }
  [[nodiscard]] const std::string& AccessibleName() const { return accessible_name_; }

  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  bool HandleReflected(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;

 private:
  void PaintFrame();
  void FrameChanged();

  ControlContext context_;
  HWND hwnd_ = nullptr;
  SolidBrush background_;
  core::Colour font_colour_;
  bool flat_frame_ = false;
  int frame_width_ = 1;
  bool input_method_ = true;
  // While the program sets the text: the change is not the user's.
  bool setting_text_ = false;
  std::string accessible_name_;
  std::string description_;
};

}  // namespace win32
