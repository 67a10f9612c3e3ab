#pragma once

#include <QWidget>

#include "panel/panel_controls.h"

namespace panel {

// Creates Panel1 on the form and its children from the design, stacked bottom to top in the
// design's order, with the tab order 0 to 39 through the edits and check boxes. The designed
// values are used as they are: the folded height and Panel4's run-time top are set by the form's
// creation handler.
[[nodiscard]] PanelControls BuildPanel(QWidget* form);

}  // namespace panel
