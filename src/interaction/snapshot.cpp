/*
 * Records where the markers and the pointer stood when a modifier took effect, the origin from
 * which group drags measure their travel. SnapMode remembers the modifier recorded last, so
 * repeated key-downs with one modifier held keep that origin.
 */
#include "interaction/snapshot.h"

namespace interaction {

void TakeSnapshot(InteractionState& state, const Host& host, std::optional<core::Point> pointer) {
  state.SnapshotPointer = pointer ? *pointer : host.Cursor().Position();
  for (core::MarkerId marker : core::kAllMarkers) {
    const core::Rect bounds = host.MarkerBounds(marker);
    state.SnapshotPositions[marker] = {bounds.x, bounds.y};
  }
}

void TakeModifierSnapshots(InteractionState& state, const Host& host,
                           std::optional<core::Point> pointer) {
  const platform::KeyboardState& keys = host.Keyboard();
  // With both held, each call records afresh: a mode left at Ctrl passes this test, becomes Shift,
  // then passes the next.
  if (keys.IsDown(platform::Key::Shift) && state.SnapMode != SnapMode::Shift) {
    TakeSnapshot(state, host, pointer);
    state.SnapMode = SnapMode::Shift;
  }
  if (keys.IsDown(platform::Key::Control) && state.SnapMode != SnapMode::Ctrl) {
    TakeSnapshot(state, host, pointer);
    state.SnapMode = SnapMode::Ctrl;
  }
}

}  // namespace interaction
