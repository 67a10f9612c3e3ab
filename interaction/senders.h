#pragma once

#include <optional>
#include <string>

#include "interaction/host.h"
#include "toolkit/component.h"

namespace interaction {

// The marker a shared handler's sender stands for: a paint box named "P0", "P1" or "P2".
[[nodiscard]] std::optional<MarkerId> MarkerOf(const toolkit::Component& sender);
// Any panel sender is the control panel.
[[nodiscard]] bool IsControlPanel(const toolkit::Component& sender);

// The text kept in Selected for a marker ("p0", "p1", "p2") and back; empty or unknown text
// names no marker.
[[nodiscard]] std::string SelectionName(MarkerId marker);
[[nodiscard]] std::optional<MarkerId> SelectedMarker(const std::string& selected);

}  // namespace interaction
