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

// The built panel's typed view with each control as its Qt widget, for tests that drive and read
// the widgets themselves.
class QtPanelControls {
 public:
  // `controls` must outlive the view.
  explicit QtPanelControls(const panel::PanelControls& controls) : controls_(&controls) {}

  [[nodiscard]] qt::BevelPanel& Container() const { return QtPanel(controls_->Container()); }
  [[nodiscard]] qt::BevelPanel& CloseButton() const { return QtPanel(controls_->CloseButton()); }
  [[nodiscard]] qt::BevelPanel& HelpButton() const { return QtPanel(controls_->HelpButton()); }
  [[nodiscard]] qt::BevelPanel& FoldButton() const { return QtPanel(controls_->FoldButton()); }
  [[nodiscard]] qt::BevelPanel& Panel(panel::PanelId id) const {
    return QtPanel(controls_->Panel(id));
  }
  [[nodiscard]] qt::Edit& Edit(core::Readout readout) const {
    return QtEdit(controls_->Edit(readout));
  }
  [[nodiscard]] qt::Edit& Edit(core::MarkerCoordinate field) const {
    return QtEdit(controls_->Edit(field));
  }
  [[nodiscard]] qt::CheckBox& CheckBox(panel::Switch box) const {
    return QtCheckBox(controls_->CheckBox(box));
  }
  [[nodiscard]] qt::ColourSwatch& ColourSwatch(panel::Swatch swatch) const {
    return QtSwatch(controls_->ColourSwatch(swatch));
  }
  [[nodiscard]] std::span<const panel::PanelControl> All() const { return controls_->All(); }
  [[nodiscard]] const panel::PanelScale& Scale() const { return controls_->Scale(); }
  // The typed view itself, for the functions that take it.
  operator const panel::PanelControls&() const { return *controls_; }  // NOLINT

 private:
  const panel::PanelControls* controls_;
};
