/*
 * Decides which markers a move carries along and writes their positions through the host, for
 * drags, arrow steps and typed coordinates alike. Positions arrive in 64 bits and are saturated
 * against the marker's current size before the host receives them.
 */
#include "interaction/marker_moves.h"

#include "interaction/position_limits.h"

namespace interaction {

bool ModifierDown(const platform::KeyboardState& keys) {
  return keys.IsDown(platform::Key::Shift) || keys.IsDown(platform::Key::Control);
}

MarkerGroup MarkersMoved(const platform::KeyboardState& keys, core::MarkerId marker) {
  MarkerGroup group;
  // Shift is tested first, so Shift and Ctrl together move all three.
  if (keys.IsDown(platform::Key::Shift)) {
    for (core::MarkerId each : core::kAllMarkers) group.Add(each);
  } else if (keys.IsDown(platform::Key::Control)) {
    // For O the group stays empty, and callers that loop over it move nothing.
    if (marker != core::MarkerId::O) {
      group.Add(core::MarkerId::O);
      group.Add(marker);
    }
  } else {
    group.Add(marker);
  }
  return group;
}

void SetMarkerLeftSaturated(Host& host, core::MarkerId marker, std::int64_t left) {
  host.SetMarkerLeft(marker, SaturateMarkerCoordinate(left, host.MarkerBounds(marker).width));
}

void SetMarkerTopSaturated(Host& host, core::MarkerId marker, std::int64_t top) {
  host.SetMarkerTop(marker, SaturateMarkerCoordinate(top, host.MarkerBounds(marker).height));
}

void PlaceMarker(Host& host, core::MarkerId marker, std::int64_t left, std::int64_t top) {
  SetMarkerLeftSaturated(host, marker, left);
  SetMarkerTopSaturated(host, marker, top);
}

}  // namespace interaction
