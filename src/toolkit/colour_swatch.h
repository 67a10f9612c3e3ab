#pragma once

#include <string>

#include "core/colour.h"
#include "toolkit/control.h"
#include "toolkit/events.h"

namespace toolkit {

// A rectangle with a black outline on its edge pixels (one pixel wide at scale 1), filled with its
// fill colour. It takes every mouse button's press; OnMouseUp runs at the release of any button,
// wherever the pointer is then.
class ColourSwatch : public Control {
 public:
  explicit ColourSwatch(std::string name) : Control(std::move(name), ComponentKind::ColourSwatch) {}

  [[nodiscard]] virtual core::Colour FillColour() const = 0;
  virtual void SetFillColour(core::Colour colour) = 0;
  // Draws the outline at this multiple of its one-pixel width, rounded to whole pixels.
  virtual void SetScale(double scale) = 0;

  MouseButtonHandler OnMouseUp;
};

}  // namespace toolkit
