/*
 * Keeps the panel's controls in two forms: a map for lookup by name and a list in the order they
 * were added. Add fills both, and the typed accessors all go through Typed, which casts what Find
 * returns.
 */
#include "panel/panel_controls.h"

#include <stdexcept>

namespace panel {

toolkit::Component* PanelControls::Find(std::string_view name) const {
  const auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : found->second.component;
}

QWidget* PanelControls::Widget(std::string_view name) const {
  const auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : found->second.widget;
}

template <typename T>
T& PanelControls::Typed(std::string_view name) const {
  // A dynamic_cast of nullptr gives nullptr, so an unknown name and a control of another kind both
  // end in the throw below.
  auto* control = dynamic_cast<T*>(Find(name));
  if (control == nullptr) {
    throw std::out_of_range("no panel control of that kind named " + std::string(name));
  }
  return *control;
}

toolkit::Panel& PanelControls::Panel(std::string_view name) const {
  return Typed<toolkit::Panel>(name);
}

toolkit::Label& PanelControls::Label(std::string_view name) const {
  return Typed<toolkit::Label>(name);
}

toolkit::Edit& PanelControls::Edit(std::string_view name) const {
  return Typed<toolkit::Edit>(name);
}

toolkit::CheckBox& PanelControls::CheckBox(std::string_view name) const {
  return Typed<toolkit::CheckBox>(name);
}

toolkit::Shape& PanelControls::Shape(std::string_view name) const {
  return Typed<toolkit::Shape>(name);
}

void PanelControls::Add(toolkit::Component& component, QWidget& widget) {
  // Adding a name again replaces its map entry, while in_order_ gains a further pointer.
  by_name_.insert_or_assign(component.Name(), Entry{&component, &widget});
  in_order_.push_back(&component);
}

}  // namespace panel
