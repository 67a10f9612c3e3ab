#pragma once

#include <string>

#include "core/colour.h"
#include "toolkit/control.h"
#include "toolkit/events.h"

namespace toolkit {

enum class PanelBevel { None, Raised };

// A panel: a child window with a background colour, an optional caption centred in its font, an
// outer and an inner bevel (one pixel wide at scale 1), and mouse events for its bare background.
// Children take their own mouse events and are clipped to the panel's rectangle.
class BevelPanel : public Control {
 public:
  explicit BevelPanel(std::string name) : Control(std::move(name), ComponentKind::BevelPanel) {}

  // UTF-8.
  [[nodiscard]] virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  [[nodiscard]] virtual core::Colour Colour() const = 0;
  virtual void SetColour(core::Colour colour) = 0;
  [[nodiscard]] virtual core::Colour FontColour() const = 0;
  virtual void SetFontColour(core::Colour colour) = 0;
  [[nodiscard]] virtual PanelBevel BevelOuter() const = 0;
  virtual void SetBevelOuter(PanelBevel bevel) = 0;
  [[nodiscard]] virtual PanelBevel BevelInner() const = 0;
  virtual void SetBevelInner(PanelBevel bevel) = 0;
  // Draws each bevel at this multiple of its one-pixel width, rounded to whole pixels.
  virtual void SetScale(double scale) = 0;
  // Whether a button that shows or hides part of the window has it shown, for a screen reader.
  [[nodiscard]] virtual bool Expanded() const = 0;
  virtual void SetExpanded(bool expanded) = 0;
  // Puts the panel above its siblings.
  virtual void Raise() = 0;

  // A left press and release both on the panel.
  NotifyHandler OnClick;
  MouseButtonHandler OnMouseDown;
  MouseMoveHandler OnMouseMove;
  MouseButtonHandler OnMouseUp;
  NotifyHandler OnMouseEnter;
  NotifyHandler OnMouseLeave;
};

}  // namespace toolkit
