/*
 * Files each built control twice, in a list that keeps the building order and in the typed array
 * that its design slot selects.
 */
#include "panel/panel_controls.h"

#include <variant>

namespace panel {

namespace {

// Merges the lambdas' call operators into one overload set, from which std::visit picks by the
// type the slot holds.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <typename... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace

void PanelControls::Add(const ControlDesign& design, toolkit::Control& control) {
  // The row's address is kept, so the row must outlive this object.
  in_order_.push_back({&design, &control});
  std::visit(
      Overloaded{
          [](std::monostate) {},
          [&](PanelId panel) { panels_[panel] = dynamic_cast<toolkit::BevelPanel*>(&control); },
          [&](core::Readout readout) {
            // The cast gives null for a control of another type, and Edit dereferences the entry,
            // so a row's kind must match its slot.
            readouts_[readout] = dynamic_cast<toolkit::Edit*>(&control);
          },
          [&](core::MarkerCoordinate field) {
            coordinates_[field.marker][field.axis] = dynamic_cast<toolkit::Edit*>(&control);
          },
          [&](Switch box) { switches_[box] = dynamic_cast<toolkit::CheckBox*>(&control); },
          [&](Swatch swatch) {
            swatches_[swatch] = dynamic_cast<toolkit::ColourSwatch*>(&control);
          },
      },
      design.slot);
}

}  // namespace panel
