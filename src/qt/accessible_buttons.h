#pragma once

#include <QWidget>

#include "panel/panel_design.h"

// Tells assistive technology that the panel's small buttons and the colour swatches are buttons,
// each with a "Press" action that runs the same command as a click, and that Panel1 is a pane.
// Each widget's role comes from its design row; a plain Qt widget would otherwise announce itself
// as a bare client area with no action.
namespace qt {

// Installing more than once has no further effect. Done before any control is built, so that
// every control's accessible interface is made by it.
void InstallAccessibleButtons();

// Records the role a panel or swatch announces. Set when the widget is made, before it can be
// asked for its accessible interface.
void SetAccessibleRole(QWidget& widget, panel::AccessibleRole role);

}  // namespace qt
