#pragma once

#include "panel/panel_controls.h"

// What a screen reader says for each control of the panel, from the accessibility columns of the
// design. The texts the panel shows stay as they are; these are spoken instead of, or besides,
// them.
namespace panel {

// Gives every control the accessible name and description of its design row.
void ApplyAccessibleTexts(const PanelControls& controls);

}  // namespace panel
