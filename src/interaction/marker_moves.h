#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "interaction/host.h"
#include "platform/keyboard_state.h"

namespace interaction {

// The markers that one move takes along, in the order they are moved.
class MarkerGroup {
 public:
  void Add(core::MarkerId marker) { markers_[count_++] = marker; }
  [[nodiscard]] std::span<const core::MarkerId> Markers() const { return {markers_, count_}; }

 private:
  core::MarkerId markers_[3] = {};
  std::size_t count_ = 0;
};

// Whether Shift or Ctrl is down now, which turns a single-marker move into a group or pair move.
[[nodiscard]] bool ModifierDown(const platform::KeyboardState& keys);

// The markers that a move of `marker` takes along, by the keys down now: with Shift all three;
// with Ctrl alone O together with A or B, and nothing for O itself; otherwise `marker` alone.
[[nodiscard]] MarkerGroup MarkersMoved(const platform::KeyboardState& keys, core::MarkerId marker);

// Set the marker's Left or Top, saturated so that its centre stays representable.
void SetMarkerLeftSaturated(Host& host, core::MarkerId marker, std::int64_t left);
void SetMarkerTopSaturated(Host& host, core::MarkerId marker, std::int64_t top);
// Sets the marker's Left, then its Top.
void PlaceMarker(Host& host, core::MarkerId marker, std::int64_t left, std::int64_t top);

}  // namespace interaction
