#pragma once

#include "panel/control_factory.h"
#include "panel/panel_controls.h"
#include "panel/panel_scale.h"
#include "toolkit/overlay_window.h"

namespace panel {

// Creates the panel's container on the window and its children from the design, stacked bottom to
// top in the design's order, with the tab order 0 to 39 through the edits and check boxes. The
// designed values are used as they are, at the given scale: every length but the container's place
// on the window, the font, the frames, the bevels and the check boxes' marks. The folded height and
// the fold button's run-time top are set by the window's creation. Every control carries its
// designed name and accessible texts; the result holds each one by what it is, as its design row's
// slot says.
[[nodiscard]] PanelControls BuildPanel(ControlFactory& factory, toolkit::OverlayWindow& window,
                                       const PanelScale& scale = {});

}  // namespace panel
