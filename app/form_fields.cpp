/*
 * Forwards reads and writes of readout and coordinate text to the edit that the panel's controls
 * return for the key, and puts hints straight on a marker's paint box. It keeps no text itself, so
 * a read gives what the edit holds then.
 */
#include "app/form_fields.h"

namespace app {

FormFields::FormFields(const panel::PanelControls& controls,
                       core::PerMarker<toolkit::PaintBox*> markers)
    : controls_(controls), markers_(markers) {}

std::string FormFields::Text(overlay::Readout readout) const {
  return controls_.Edit(readout).Text();
}

void FormFields::SetText(overlay::Readout readout, const std::string& text) {
  controls_.Edit(readout).SetText(text);
}

std::string FormFields::CoordinateText(core::MarkerCoordinate field) const {
  return controls_.Edit(field).Text();
}

void FormFields::SetCoordinateText(core::MarkerCoordinate field, const std::string& text) {
  controls_.Edit(field).SetText(text);
}

void FormFields::SetHint(core::MarkerId marker, const std::string& text) {
  markers_[marker]->Hint = text;
}

}  // namespace app
