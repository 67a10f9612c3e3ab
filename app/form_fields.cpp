#include "app/form_fields.h"

#include <cstddef>

namespace app {

FormFields::FormFields(panel::PanelControls& controls, core::PerMarker<toolkit::PaintBox*> markers)
    : markers_(markers) {
  static constexpr const char* kReadoutNames[overlay::kReadoutCount] = {
      "Edit3",  "Edit1",  "Edit9",  "Edit10", "Edit4",  "Edit5",  "Edit7",  "Edit6",
      "Edit8",  "Edit2",  "Edit13", "Edit14", "Edit11", "Edit12", "Edit15", "Edit16",
      "Edit18", "Edit17", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24"};
  for (std::size_t i = 0; i < overlay::kReadoutCount; ++i) {
    readouts_[static_cast<overlay::Readout>(i)] = &controls.Edit(kReadoutNames[i]);
  }
  static constexpr const char* kFieldNames[3][2] = {
      {"zah0x", "zah0y"}, {"zah1x", "zah1y"}, {"zah2x", "zah2y"}};
  for (core::MarkerId marker : core::kAllMarkers) {
    for (core::Axis axis : core::kBothAxes) {
      coordinates_[marker][axis] =
          &controls.Edit(kFieldNames[static_cast<int>(marker)][static_cast<int>(axis)]);
    }
  }
}

std::string FormFields::Text(overlay::Readout readout) const {
  return readouts_[readout]->Text();
}

void FormFields::SetText(overlay::Readout readout, const std::string& text) {
  readouts_[readout]->SetText(text);
}

std::string FormFields::CoordinateText(core::MarkerCoordinate field) const {
  return coordinates_[field.marker][field.axis]->Text();
}

void FormFields::SetCoordinateText(core::MarkerCoordinate field, const std::string& text) {
  coordinates_[field.marker][field.axis]->SetText(text);
}

void FormFields::SetHint(core::MarkerId marker, const std::string& text) {
  markers_[marker]->Hint = text;
}

}  // namespace app
