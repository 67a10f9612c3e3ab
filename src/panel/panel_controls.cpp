#include "panel/panel_controls.h"

#include <variant>

namespace panel {

namespace {

template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};

}  // namespace

void PanelControls::Add(const ControlDesign& design, toolkit::Component& component,
                        QWidget& widget) {
  in_order_.push_back({&design, &component, &widget});
  std::visit(
      Overloaded{
          [](std::monostate) {},
          [&](PanelId panel) { panels_[panel] = dynamic_cast<qt::BevelPanel*>(&component); },
          [&](core::Readout readout) {
            readouts_[readout] = dynamic_cast<qt::Edit*>(&component);
          },
          [&](core::MarkerCoordinate field) {
            coordinates_[field.marker][field.axis] = dynamic_cast<qt::Edit*>(&component);
          },
          [&](Switch box) { switches_[box] = dynamic_cast<qt::CheckBox*>(&component); },
          [&](Swatch swatch) {
            swatches_[swatch] = dynamic_cast<qt::ColourSwatch*>(&component);
          },
      },
      design.slot);
}

}  // namespace panel
