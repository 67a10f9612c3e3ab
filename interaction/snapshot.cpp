/*
 * Keeps the pointer and marker positions at the moment a modifier takes effect. SnapMode remembers
 * whose snapshot is current, so repeated calls with one key held leave it alone.
 */
#include "interaction/snapshot.h"

namespace interaction {
namespace {

MarkerPosition PositionOf(const Host& host, MarkerId marker) {
  const core::MarkerRect bounds = host.MarkerBounds(marker);
  return {bounds.Left, bounds.Top};
}

}  // namespace

void TakeSnapshot(InteractionState& state, const Host& host) {
  state.SnapCursor = host.Cursor().Position();
  state.SnapP0 = PositionOf(host, MarkerId::P0);
  state.SnapP1 = PositionOf(host, MarkerId::P1);
  state.SnapP2 = PositionOf(host, MarkerId::P2);
}

void TakeModifierSnapshots(InteractionState& state, const Host& host) {
  const platform::KeyboardState& keys = host.Keyboard();
  if (keys.IsDown(platform::Key::Shift) && state.SnapMode != kSnapShift) {
    TakeSnapshot(state, host);
    state.SnapMode = kSnapShift;
  }
  // With both keys held and SnapMode at 2, the Shift branch has just set it to 1, so each such
  // call takes fresh snapshots.
  if (keys.IsDown(platform::Key::Control) && state.SnapMode != kSnapCtrl) {
    TakeSnapshot(state, host);
    state.SnapMode = kSnapCtrl;
  }
}

// Returns a reference into state, so a later snapshot changes what it shows.
const MarkerPosition& SnapshotOf(const InteractionState& state, MarkerId marker) {
  switch (marker) {
    case MarkerId::P0:
      return state.SnapP0;
    case MarkerId::P1:
      return state.SnapP1;
    case MarkerId::P2:
      break;
  }
  return state.SnapP2;
}

}  // namespace interaction
