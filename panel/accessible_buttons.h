#pragma once

// Tells assistive technology that the panel's small buttons and the colour swatches are buttons,
// each with a "Press" action that runs the same command as a click, and that Panel1 is a pane.
// Their roles come from the accessible-text table; a plain Qt widget would otherwise announce
// itself as a bare client area with no action. Installing more than once has no further effect.
namespace panel {

void InstallAccessibleButtons();

}  // namespace panel
