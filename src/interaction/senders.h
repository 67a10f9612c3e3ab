#pragma once

#include <optional>

#include "core/marker_id.h"
#include "toolkit/component.h"

namespace interaction {

// The controls whose events go to the shared marker and coordinate handlers, held by identity
// with the marker or coordinate each stands for. The window fills it once when it is built; a
// sender is then told apart by its kind first and by which control it is second, each control
// tested on its own, so nothing is read from its name.
class SenderIds {
 public:
  void AddMarker(core::MarkerId marker, const toolkit::Component& paint_box);
  void AddCoordinateField(core::MarkerCoordinate field, const toolkit::Component& edit);

  // The marker a paint-box sender stands for; nullopt for any other sender.
  [[nodiscard]] std::optional<core::MarkerId> MarkerOf(const toolkit::Component& sender) const;
  // The coordinate an edit sender shows; nullopt for any other sender.
  [[nodiscard]] std::optional<core::MarkerCoordinate> CoordinateFieldOf(
      const toolkit::Component& sender) const;

 private:
  core::PerMarker<const toolkit::Component*> markers_{};
  core::PerMarker<core::PerAxis<const toolkit::Component*>> fields_{};
};

// Any panel sender is the control panel.
[[nodiscard]] bool IsControlPanel(const toolkit::Component& sender);

}  // namespace interaction
