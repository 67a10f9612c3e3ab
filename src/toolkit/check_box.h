#pragma once

#include <string>

#include "core/colour.h"
#include "toolkit/control.h"
#include "toolkit/events.h"

namespace toolkit {

// A check box with its box on the left and its caption on the right; the whole rectangle is
// clickable. Every mouse button's press is taken by the box; OnMouseUp runs at the release of any
// button, after a left click has toggled the mark. Space toggles the mark without OnMouseUp, and
// the arrow keys move the focus to the previous (Left, Up) or next (Right, Down) control.
class CheckBox : public Control {
 public:
  explicit CheckBox(std::string name) : Control(std::move(name), ComponentKind::CheckBox) {}

  // UTF-8.
  [[nodiscard]] virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  [[nodiscard]] virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
  // The colour the background is filled with.
  [[nodiscard]] virtual core::Colour Colour() const = 0;
  virtual void SetColour(core::Colour colour) = 0;
  [[nodiscard]] virtual core::Colour FontColour() const = 0;
  virtual void SetFontColour(core::Colour colour) = 0;
  // Draws the box and its check mark at this multiple of their 96-dpi size.
  virtual void SetScale(double scale) = 0;

  MouseButtonHandler OnMouseUp;
};

}  // namespace toolkit
