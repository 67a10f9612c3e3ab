#include "app/window_fields.h"

#include "panel/translation.h"

namespace app {

WindowFields::WindowFields(const panel::PanelControls& controls,
                           core::PerMarker<toolkit::PaintBox*> markers)
    : controls_(controls), markers_(markers) {}

std::string WindowFields::Text(core::Readout readout) const {
  return controls_.Edit(readout).Text();
}

void WindowFields::SetText(core::Readout readout, const std::string& text) {
  // Every measure step writes every readout it covers: one that reads the same already is left
  // alone, so it is neither laid out nor painted again, and a selection in it stays.
  // The centre readouts' prefixes are written in Japanese and shown in the panel's language.
  const std::string shown = centre_prefixes_.Shown(text);
  toolkit::Edit& edit = controls_.Edit(readout);
  if (edit.Text() != shown) edit.SetText(shown);
}

std::string WindowFields::CoordinateText(core::MarkerCoordinate field) const {
  return controls_.Edit(field).Text();
}

void WindowFields::SetCoordinateText(core::MarkerCoordinate field, const std::string& text) {
  controls_.Edit(field).SetText(text);
}

void WindowFields::SetHint(core::MarkerId marker, const std::string& text) {
  markers_[marker]->Hint = text;
}

}  // namespace app
