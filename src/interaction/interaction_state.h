#pragma once

#include <cstdint>
#include <optional>

#include "core/geometry.h"
#include "core/marker_id.h"
#include "platform/cursor_position.h"

namespace interaction {

// The modifier whose snapshot was taken last since the last key or button release.
enum class SnapMode : std::int32_t { None = 0, Shift = 1, Ctrl = 2 };

// The window's interaction state, shared by dragging, nudging and coordinate entry.
struct InteractionState {
  // A drag is in progress: from a left-button press on a marker or the panel to the release.
  bool Moving = false;
  interaction::SnapMode SnapMode = interaction::SnapMode::None;
  // The pointer inside the pressed control at the left-button press, in its client pixels.
  std::int32_t GrabX = 0;
  std::int32_t GrabY = 0;
  // The markers' positions and the pointer's screen position at the last snapshot.
  core::PerMarker<core::Point> SnapshotPositions;
  core::Point SnapshotPointer;
  // The marker that last received a button release; none before that.
  std::optional<core::MarkerId> Selected;
};

}  // namespace interaction
