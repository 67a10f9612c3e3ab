#include "app/form_fields.h"

#include <iterator>
#include <utility>

namespace app {
namespace {

using O = overlay::Readout;
using P = panel::Readout;

// Each readout the paint pass writes and the panel's edit that shows it: the two name the same
// readouts, each in its own layer, and meet here.
constexpr std::pair<O, P> kReadouts[] = {
    {O::WholeAngle, P::WholeAngle},
    {O::Angle, P::Angle},
    {O::WholeComplement, P::WholeComplement},
    {O::Complement, P::Complement},
    {O::WholeDistanceOA, P::WholeDistanceOA},
    {O::DistanceOA, P::DistanceOA},
    {O::WholeDistanceOB, P::WholeDistanceOB},
    {O::DistanceOB, P::DistanceOB},
    {O::WholeDistanceAB, P::WholeDistanceAB},
    {O::DistanceAB, P::DistanceAB},
    {O::CentroidX, P::CentroidX},
    {O::CentroidY, P::CentroidY},
    {O::IncentreX, P::IncentreX},
    {O::IncentreY, P::IncentreY},
    {O::CircumcentreX, P::CircumcentreX},
    {O::CircumcentreY, P::CircumcentreY},
    {O::OrthocentreX, P::OrthocentreX},
    {O::OrthocentreY, P::OrthocentreY},
    {O::ExcentreAX, P::ExcentreAX},
    {O::ExcentreAY, P::ExcentreAY},
    {O::ExcentreBX, P::ExcentreBX},
    {O::ExcentreBY, P::ExcentreBY},
    {O::ExcentreCX, P::ExcentreCX},
    {O::ExcentreCY, P::ExcentreCY},
};
static_assert(std::size(kReadouts) == overlay::kReadoutCount);
static_assert(std::size(kReadouts) == panel::kReadoutCount);

}  // namespace

FormFields::FormFields(const panel::PanelControls& controls,
                       core::PerMarker<toolkit::PaintBox*> markers)
    : controls_(controls), markers_(markers) {
  for (const auto& [readout, edit] : kReadouts) readouts_[readout] = &controls.Edit(edit);
}

std::string FormFields::Text(overlay::Readout readout) const {
  return readouts_[readout]->Text();
}

void FormFields::SetText(overlay::Readout readout, const std::string& text) {
  readouts_[readout]->SetText(text);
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
