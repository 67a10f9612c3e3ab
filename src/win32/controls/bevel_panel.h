#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "toolkit/bevel_panel.h"
#include "win32/controls/control_window.h"
#include "win32/window/message_target.h"

namespace win32 {

// A panel of the program's own window class: filled with its colour, with raised bevels in the
// system's 3D colours (COLOR_BTNHIGHLIGHT on the top and left, COLOR_BTNSHADOW on the bottom and
// right), its caption centred in its font, and mouse events for its bare background, which keeps
// the pointer from a press until every button is up. It is the parent of the panel's controls:
// their notifications (EN_CHANGE, WM_CTLCOLOR*) go back to the controls' objects. Its window text
// is its accessible name, which UI Automation reads as the element's name; the caption is drawn
// from a text of its own. The object ends with its window.
class BevelPanel final : public toolkit::BevelPanel, public MessageTarget {
 public:
  BevelPanel(std::string name, HWND parent, const ControlContext& context,
             const core::Rect& bounds);

  [[nodiscard]] HWND Handle() const { return hwnd_; }
  [[nodiscard]] const ControlContext& Context() const { return context_; }

  [[nodiscard]] std::string Caption() const override { return caption_; }
  void SetCaption(const std::string& caption) override;
  [[nodiscard]] core::Colour Colour() const override { return background_.Colour(); }
  void SetColour(core::Colour colour) override;
  [[nodiscard]] core::Colour FontColour() const override { return font_colour_; }
  void SetFontColour(core::Colour colour) override;
  [[nodiscard]] toolkit::PanelBevel BevelOuter() const override { return outer_; }
  void SetBevelOuter(toolkit::PanelBevel bevel) override;
  [[nodiscard]] toolkit::PanelBevel BevelInner() const override { return inner_; }
  void SetBevelInner(toolkit::PanelBevel bevel) override;
  void SetScale(double scale) override;
  [[nodiscard]] bool Expanded() const override { return expanded_; }
  void SetExpanded(bool expanded) override { expanded_ = expanded; }
  void Raise() override;
  [[nodiscard]] core::Rect Bounds() const override { return BoundsOf(hwnd_); }
  void SetBounds(const core::Rect& bounds) override { SetBoundsOf(hwnd_, bounds); }
  void SetAccessibleName(const std::string& name) override { SetTextOf(hwnd_, name); }
  void SetAccessibleDescription(const std::string& description) override {
    description_ = description;
  }
  void SetPointer(toolkit::PointerShape shape) { cursor_ = CursorFor(shape); }
  void SetFont(HFONT font);
  [[nodiscard]] HFONT Font() const { return font_; }

  // A context menu asked for on the panel or on a child that has none of its own: the window
  // it was asked for on, and the screen point (none from the keyboard). True when it was taken.
  std::function<bool(HWND source, std::optional<POINT> screen)> OnContextMenu;

  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint();
  void Invalidate() const { InvalidateRect(hwnd_, nullptr, FALSE); }
  LRESULT HandleMouse(UINT message, WPARAM wparam, LPARAM lparam);
  void Hover(bool inside);

  ControlContext context_;
  HWND hwnd_ = nullptr;
  std::string caption_;
  std::string description_;
  SolidBrush background_;
  core::Colour font_colour_;
  toolkit::PanelBevel outer_ = toolkit::PanelBevel::None;
  toolkit::PanelBevel inner_ = toolkit::PanelBevel::None;
  int bevel_width_ = 1;
  bool expanded_ = false;
  bool left_pressed_ = false;
  bool hovering_ = false;
  bool tracking_ = false;
  HCURSOR cursor_;
  HFONT font_ = nullptr;
};

}  // namespace win32
