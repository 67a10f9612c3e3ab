/*
 * Translates between event senders, marker ids and the text that records the selected marker, by
 * exact, case-sensitive comparison.
 */
#include "interaction/senders.h"

namespace interaction {

std::optional<MarkerId> MarkerOf(const toolkit::Component& sender) {
  // The kind is tested first, so a component of another kind named "P0" stands for no marker.
  if (sender.Kind() != toolkit::ComponentKind::PaintBox) return std::nullopt;
  const std::string& name = sender.Name();
  if (name == "P0") return MarkerId::P0;
  if (name == "P1") return MarkerId::P1;
  if (name == "P2") return MarkerId::P2;
  return std::nullopt;
}

bool IsControlPanel(const toolkit::Component& sender) {
  return sender.Kind() == toolkit::ComponentKind::Panel;
}

std::string SelectionName(MarkerId marker) {
  switch (marker) {
    case MarkerId::P0:
      return "p0";
    case MarkerId::P1:
      return "p1";
    case MarkerId::P2:
      return "p2";
  }
  // Reached only by a value outside the listed enumerators; SelectedMarker maps this empty text
  // back to nullopt.
  return {};
}

std::optional<MarkerId> SelectedMarker(const std::string& selected) {
  if (selected == "p0") return MarkerId::P0;
  if (selected == "p1") return MarkerId::P1;
  if (selected == "p2") return MarkerId::P2;
  return std::nullopt;
}

}  // namespace interaction
