#pragma once

#include <string_view>

#include <QWidget>

#include "panel/panel_controls.h"

// The widget built from the design row of that component name, or nullptr: for the few tests
// that need a control the typed view does not hold, such as a label.
[[nodiscard]] inline QWidget* WidgetNamed(const panel::PanelControls& controls,
                                          std::string_view name) {
  for (const panel::PanelControl& control : controls.All()) {
    if (control.design->name == name) return control.widget;
  }
  return nullptr;
}
