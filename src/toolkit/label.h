#pragma once

#include <string>

#include "core/colour.h"
#include "toolkit/control.h"

namespace toolkit {

// A static text on an opaque background, top-left aligned. It takes every mouse press itself, so a
// press on a label never reaches the panel beneath it.
class Label : public Control {
 public:
  explicit Label(std::string name) : Control(std::move(name), ComponentKind::Label) {}

  // UTF-8.
  [[nodiscard]] virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetVisible(bool visible) = 0;
  [[nodiscard]] virtual bool Visible() const = 0;
  // The colour the background is filled with.
  [[nodiscard]] virtual core::Colour Colour() const = 0;
  virtual void SetColour(core::Colour colour) = 0;
  [[nodiscard]] virtual core::Colour FontColour() const = 0;
  virtual void SetFontColour(core::Colour colour) = 0;
  // The width the caption takes in the label's font, in device pixels.
  [[nodiscard]] virtual int CaptionWidth(const std::string& caption) const = 0;
};

}  // namespace toolkit
