#pragma once

#include <span>
#include <vector>

#include "core/enum_array.h"
#include "core/marker_id.h"
#include "panel/control_ids.h"
#include "panel/panel_design.h"
#include "panel/panel_scale.h"
#include "toolkit/bevel_panel.h"
#include "toolkit/check_box.h"
#include "toolkit/colour_swatch.h"
#include "toolkit/control.h"
#include "toolkit/edit.h"

namespace panel {

// One control as the builder made it from its design row.
struct PanelControl {
  const ControlDesign* design;
  toolkit::Control* control;
};

// The built panel, held by type: the container and its small buttons, the readouts, the coordinate
// edits, the switches and the swatches, each found by what it is. The controls belong to their
// platform's windows; this only holds them.
class PanelControls {
 public:
  [[nodiscard]] toolkit::BevelPanel& Container() const { return Panel(PanelId::Container); }
  [[nodiscard]] toolkit::BevelPanel& CloseButton() const { return Panel(PanelId::CloseButton); }
  [[nodiscard]] toolkit::BevelPanel& HelpButton() const { return Panel(PanelId::HelpButton); }
  [[nodiscard]] toolkit::BevelPanel& FoldButton() const { return Panel(PanelId::FoldButton); }
  [[nodiscard]] toolkit::BevelPanel& Panel(PanelId panel) const { return *panels_[panel]; }
  [[nodiscard]] toolkit::Edit& Edit(core::Readout readout) const { return *readouts_[readout]; }
  [[nodiscard]] toolkit::Edit& Edit(core::MarkerCoordinate field) const {
    return *coordinates_[field.marker][field.axis];
  }
  [[nodiscard]] toolkit::CheckBox& CheckBox(Switch box) const { return *switches_[box]; }
  [[nodiscard]] toolkit::ColourSwatch& ColourSwatch(Swatch swatch) const {
    return *swatches_[swatch];
  }
  // The container first, then its children from bottom to top.
  [[nodiscard]] std::span<const PanelControl> All() const { return in_order_; }

  // Records a control that the builder made from a design row, and holds it where the row's slot
  // says.
  void Add(const ControlDesign& design, toolkit::Control& control);

  // The factor the builder drew the panel at.
  [[nodiscard]] const PanelScale& Scale() const { return scale_; }
  void SetScale(const PanelScale& scale) { scale_ = scale; }

 private:
  core::EnumArray<PanelId, toolkit::BevelPanel*, kPanelIdCount> panels_{};
  core::EnumArray<core::Readout, toolkit::Edit*, core::kReadoutCount> readouts_{};
  core::PerMarker<core::PerAxis<toolkit::Edit*>> coordinates_{};
  core::EnumArray<Switch, toolkit::CheckBox*, kSwitchCount> switches_{};
  core::EnumArray<Swatch, toolkit::ColourSwatch*, kSwatchCount> swatches_{};
  std::vector<PanelControl> in_order_;
  PanelScale scale_;
};

}  // namespace panel
