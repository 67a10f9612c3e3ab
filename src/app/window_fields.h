#pragma once

#include <string>

#include "core/enum_array.h"
#include "core/marker_id.h"
#include "figure/panel_fields.h"
#include "panel/panel_controls.h"
#include "panel/translation.h"
#include "toolkit/edit.h"
#include "toolkit/paint_box.h"

namespace app {

// The panel's edits and the markers' hints as the measure step reads and writes them. Writing a
// coordinate field is a program write: it raises the field's OnChange but never its OnEdit, which
// is what moves a marker.
class WindowFields final : public figure::PanelFields {
 public:
  WindowFields(const panel::PanelControls& controls, core::PerMarker<toolkit::PaintBox*> markers);

  [[nodiscard]] std::string Text(core::Readout readout) const override;
  void SetText(core::Readout readout, const std::string& text) override;
  [[nodiscard]] std::string CoordinateText(core::MarkerCoordinate field) const override;
  void SetCoordinateText(core::MarkerCoordinate field, const std::string& text) override;
  void SetHint(core::MarkerId marker, const std::string& text) override;
  // Takes the centre readouts' prefixes in the current language.
  void Retranslate() { centre_prefixes_ = panel::CentrePrefixes(); }

 private:
  const panel::PanelControls& controls_;
  core::PerMarker<toolkit::PaintBox*> markers_;
  panel::CentrePrefixes centre_prefixes_;
};

}  // namespace app
