#pragma once

#include <string_view>

#include <QWidget>

#include "panel/panel_controls.h"
#include "qt/widgets/bevel_panel.h"
#include "qt/widgets/check_box.h"
#include "qt/widgets/colour_swatch.h"
#include "qt/widgets/edit.h"
#include "qt/window_factory.h"

// The widget built from the design row of that component name, or nullptr: for the few tests
// that need a control the typed view does not hold, such as a label.
[[nodiscard]] inline QWidget* WidgetNamed(const panel::PanelControls& controls,
                                          std::string_view name) {
  for (const panel::PanelControl& control : controls.All()) {
    if (control.design->name == name) return &qt::WidgetOf(*control.control);
  }
  return nullptr;
}

// The Qt widgets of the typed view's controls.
[[nodiscard]] inline qt::Edit& QtEdit(toolkit::Edit& edit) {
  return dynamic_cast<qt::Edit&>(edit);
}
[[nodiscard]] inline qt::CheckBox& QtCheckBox(toolkit::CheckBox& box) {
  return dynamic_cast<qt::CheckBox&>(box);
}
[[nodiscard]] inline qt::BevelPanel& QtPanel(toolkit::BevelPanel& panel) {
  return dynamic_cast<qt::BevelPanel&>(panel);
}
[[nodiscard]] inline qt::ColourSwatch& QtSwatch(toolkit::ColourSwatch& swatch) {
  return dynamic_cast<qt::ColourSwatch&>(swatch);
}
