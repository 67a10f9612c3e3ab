#include "interaction/marker_moves.h"

#include "interaction/position_limits.h"

namespace interaction {

bool ModifierDown(const platform::KeyboardState& keys) {
  return keys.IsDown(platform::Key::Shift) || keys.IsDown(platform::Key::Control);
}

MarkerGroup MarkersMoved(const platform::KeyboardState& keys, MarkerId marker) {
  MarkerGroup group;
  if (keys.IsDown(platform::Key::Shift)) {
    for (MarkerId each : kAllMarkers) group.Add(each);
  } else if (keys.IsDown(platform::Key::Control)) {
    if (marker != MarkerId::P0) {
      group.Add(MarkerId::P0);
      group.Add(marker);
    }
  } else {
    group.Add(marker);
  }
  return group;
}

void SetMarkerLeftSaturated(Host& host, MarkerId marker, std::int64_t left) {
  host.SetMarkerLeft(marker, SaturateMarkerCoordinate(left, host.MarkerBounds(marker).Width));
}

void SetMarkerTopSaturated(Host& host, MarkerId marker, std::int64_t top) {
  host.SetMarkerTop(marker, SaturateMarkerCoordinate(top, host.MarkerBounds(marker).Height));
}

void PlaceMarker(Host& host, MarkerId marker, std::int64_t left, std::int64_t top) {
  SetMarkerLeftSaturated(host, marker, left);
  SetMarkerTopSaturated(host, marker, top);
}

}  // namespace interaction
