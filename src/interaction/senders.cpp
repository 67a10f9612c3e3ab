/*
 * Finds which marker or coordinate an event's sender stands for by comparing its address with
 * those registered earlier. The kind test comes first, so a control of another kind is turned away
 * without a scan.
 */
#include "interaction/senders.h"

namespace interaction {

void SenderIds::AddMarker(core::MarkerId marker, const toolkit::Component& paint_box) {
  // Only the address is kept, so the control must stay where it is while lookups run; adding the
  // same marker again replaces the earlier control.
  markers_[marker] = &paint_box;
}

void SenderIds::AddCoordinateField(core::MarkerCoordinate field, const toolkit::Component& edit) {
  fields_[field.marker][field.axis] = &edit;
}

std::optional<core::MarkerId> SenderIds::MarkerOf(const toolkit::Component& sender) const {
  if (sender.Kind() != toolkit::ComponentKind::PaintBox) return std::nullopt;
  for (core::MarkerId marker : core::kAllMarkers) {
    // A marker with no control registered holds null, which matches no sender.
    if (&sender == markers_[marker]) return marker;
  }
  return std::nullopt;
}

std::optional<core::MarkerCoordinate> SenderIds::CoordinateFieldOf(
    const toolkit::Component& sender) const {
  if (sender.Kind() != toolkit::ComponentKind::Edit) return std::nullopt;
  for (core::MarkerId marker : core::kAllMarkers) {
    for (core::Axis axis : core::kBothAxes) {
      if (&sender == fields_[marker][axis]) return core::MarkerCoordinate{marker, axis};
    }
  }
  return std::nullopt;
}

bool IsControlPanel(const toolkit::Component& sender) {
  return sender.Kind() == toolkit::ComponentKind::BevelPanel;
}

}  // namespace interaction
