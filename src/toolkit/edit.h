#pragma once

#include <string>

#include "core/colour.h"
#include "toolkit/control.h"
#include "toolkit/events.h"

namespace toolkit {

// A one-line text field with no border of its own and, optionally, a flat frame (one pixel wide at
// scale 1) drawn just inside its rectangle.
class Edit : public Control {
 public:
  explicit Edit(std::string name) : Control(std::move(name), ComponentKind::Edit) {}

  // UTF-8: the text the field shows.
  [[nodiscard]] virtual std::string Text() const = 0;
  // A program write: raises OnChange but never OnEdit.
  virtual void SetText(const std::string& text) = 0;
  // The colour the background is filled with.
  [[nodiscard]] virtual core::Colour Colour() const = 0;
  virtual void SetColour(core::Colour colour) = 0;
  [[nodiscard]] virtual core::Colour FontColour() const = 0;
  virtual void SetFontColour(core::Colour colour) = 0;
  [[nodiscard]] virtual bool HasFlatFrame() const = 0;
  virtual void SetFlatFrame(bool on) = 0;
  // Draws the frame, and keeps the text clear of it, at this multiple of its one-pixel width,
  // rounded to whole pixels.
  virtual void SetScale(double scale) = 0;
  [[nodiscard]] virtual bool InputMethodEnabled() const = 0;
  virtual void SetInputMethodEnabled(bool on) = 0;

  // Runs on every change of the text, typed or set by the program.
  NotifyHandler OnChange;
  // Runs on a change the user makes (typing, deleting, pasting, undoing), never for SetText.
  NotifyHandler OnEdit;
};

}  // namespace toolkit
