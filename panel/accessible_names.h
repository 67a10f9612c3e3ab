#pragma once

#include <span>
#include <string_view>

#include "panel/panel_controls.h"

// What a screen reader says for each control of the panel. The texts the panel shows stay as they
// are; these are spoken instead of, or besides, them.
namespace panel {

// The role a control announces where its widget's own kind does not say it: a plain Qt widget
// announces itself as a bare client area.
enum class AccessibleRole {
  Inherited,   // the widget's own role: edit, label, check box
  Pane,        // a container of other controls
  Button,      // pressed to run a command
  FoldButton,  // a button that also reports whether the lower part is shown
};

struct AccessibleText {
  std::string_view control;      // the component name
  std::string_view name;         // UTF-8, never empty, unique in the panel
  std::string_view description;  // UTF-8, empty where the name says enough
  AccessibleRole role;
};

// Panel1 first, then its children in stacking order.
[[nodiscard]] std::span<const AccessibleText> AccessibleTexts();

// nullptr when the control has no entry.
[[nodiscard]] const AccessibleText* FindAccessibleText(std::string_view control);

// Gives every control the accessible name and description of its entry, after making sure the
// roles above are what assistive technology is told.
void ApplyAccessibleTexts(const PanelControls& controls);

}  // namespace panel
