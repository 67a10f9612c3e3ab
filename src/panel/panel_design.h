#pragma once

#include <span>
#include <string_view>

#include "core/colour.h"
#include "panel/control_ids.h"
#include "toolkit/component.h"

// The designed layout of the control panel and its children, as data: one row per control
// with its place, looks, tab order, what a screen reader says for it, and where the typed view of
// the built panel holds it. Positions are pixels in the parent's client area.
namespace panel {

// A colour of the design: a fixed $BBGGRR value, one of the system colours, or the parent's colour.
struct DesignColour {
  enum class Source { Fixed, Light3D, Window, WindowText, Parent };
  Source source = Source::Fixed;
  core::Colour fixed = 0;
};

inline constexpr DesignColour kCl3DLight{DesignColour::Source::Light3D};
inline constexpr DesignColour kClWindow{DesignColour::Source::Window};
inline constexpr DesignColour kClWindowText{DesignColour::Source::WindowText};
inline constexpr DesignColour kParentColour{DesignColour::Source::Parent};
inline constexpr DesignColour kClGray{DesignColour::Source::Fixed, 0x808080};
inline constexpr DesignColour kLightGrey{DesignColour::Source::Fixed, 0xAFAFAF};

// Mouse cursor over a control; Default leaves the control's own (the I-beam of an edit).
enum class DesignCursor { Default, Arrow, HandPoint, SizeAll };

inline constexpr int kNoTabOrder = -1;

// The role a control announces where its widget's own kind does not say it: a plain Qt widget
// announces itself as a bare client area.
enum class AccessibleRole {
  Inherited,   // the widget's own role: edit, label, check box
  Pane,        // a container of other controls
  Button,      // pressed to run a command
  FoldButton,  // a button that also reports whether the lower part is shown
};

// What a screen reader says for a control, instead of or besides the text it shows.
struct AccessibleText {
  std::string_view name;         // UTF-8, never empty, unique in the panel
  std::string_view description;  // UTF-8, empty where the name says enough
  AccessibleRole role;
};

struct ControlDesign {
  std::string_view name;  // the component name
  ControlSlot slot;
  toolkit::ComponentKind kind;
  int left;
  int top;
  int width;
  int height;
  // The text of an edit, the caption of a label, check box or panel; UTF-8.
  std::string_view text;
  DesignColour font_colour;
  DesignColour background;
  // An edit's flat one-pixel frame, a panel's raised outer bevel, a swatch's black outline.
  bool framed;
  int tab_order;
  bool tab_stop;
  DesignCursor cursor;
  bool checked;
  bool input_method;
  AccessibleText accessible;
};

// The panel's container itself, a child of the window.
[[nodiscard]] const ControlDesign& ContainerDesign();

// Every child of the container, in stacking order from bottom to top.
[[nodiscard]] std::span<const ControlDesign> ContainerChildren();

}  // namespace panel
