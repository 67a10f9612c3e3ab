#pragma once

#include <span>
#include <vector>

#include <QWidget>

#include "core/enum_array.h"
#include "core/marker_id.h"
#include "panel/control_ids.h"
#include "panel/panel_design.h"
#include "panel/panel_scale.h"
#include "qt/widgets/bevel_panel.h"
#include "qt/widgets/check_box.h"
#include "qt/widgets/colour_swatch.h"
#include "toolkit/component.h"
#include "qt/widgets/edit.h"
#include "qt/widgets/repaint_pacer.h"

namespace panel {

// One control as the builder made it from its design row.
struct PanelControl {
  const ControlDesign* design;
  toolkit::Component* component;
  QWidget* widget;
};

// The built panel, held by type: the container and its small buttons, the readouts, the coordinate
// edits, the switches and the swatches, each found by what it is. The widgets belong to their Qt
// parents; this only holds them.
class PanelControls {
 public:
  [[nodiscard]] qt::BevelPanel& Container() const { return Panel(PanelId::Container); }
  [[nodiscard]] qt::BevelPanel& CloseButton() const { return Panel(PanelId::CloseButton); }
  [[nodiscard]] qt::BevelPanel& HelpButton() const { return Panel(PanelId::HelpButton); }
  [[nodiscard]] qt::BevelPanel& FoldButton() const { return Panel(PanelId::FoldButton); }

  [[nodiscard]] qt::BevelPanel& Panel(PanelId panel) const { return *panels_[panel]; }
  [[nodiscard]] qt::Edit& Edit(core::Readout readout) const { return *readouts_[readout]; }
  [[nodiscard]] qt::Edit& Edit(core::MarkerCoordinate field) const {
    return *coordinates_[field.marker][field.axis];
  }
  [[nodiscard]] qt::CheckBox& CheckBox(Switch box) const { return *switches_[box]; }
  [[nodiscard]] qt::ColourSwatch& ColourSwatch(Swatch swatch) const {
    return *swatches_[swatch];
  }

  // The container first, then its children from bottom to top.
  [[nodiscard]] std::span<const PanelControl> All() const { return in_order_; }

  // Records a control that the builder made from a design row, and holds it where the row's slot
  // says.
  void Add(const ControlDesign& design, toolkit::Component& component, QWidget& widget);

  // Paces the repaints of the fields, whose texts change at pointer rate.
  [[nodiscard]] qt::RepaintPacer& FieldPacer() const { return *field_pacer_; }
  void SetFieldPacer(qt::RepaintPacer& pacer) { field_pacer_ = &pacer; }

  // The factor the builder drew the panel at.
  [[nodiscard]] const PanelScale& Scale() const { return scale_; }
  void SetScale(const PanelScale& scale) { scale_ = scale; }

 private:
  core::EnumArray<PanelId, qt::BevelPanel*, kPanelIdCount> panels_{};
  core::EnumArray<core::Readout, qt::Edit*, core::kReadoutCount> readouts_{};
  core::PerMarker<core::PerAxis<qt::Edit*>> coordinates_{};
  core::EnumArray<Switch, qt::CheckBox*, kSwitchCount> switches_{};
  core::EnumArray<Swatch, qt::ColourSwatch*, kSwatchCount> swatches_{};
  std::vector<PanelControl> in_order_;
  qt::RepaintPacer* field_pacer_ = nullptr;
  PanelScale scale_;
};

}  // namespace panel
