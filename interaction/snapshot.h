#pragma once

#include "interaction/host.h"
#include "interaction/interaction_state.h"

namespace interaction {

// Records the pointer's screen position, then the Left and Top of P0, P1 and P2.
void TakeSnapshot(InteractionState& state, const Host& host);

// Takes the snapshot for each modifier held whose snapshot is not the last one taken: first
// for Shift (SnapMode 1), then for Ctrl (SnapMode 2). With both held the snapshot is taken twice
// and SnapMode ends at 2.
void TakeModifierSnapshots(InteractionState& state, const Host& host);

// The snapshot position of one marker.
[[nodiscard]] const MarkerPosition& SnapshotOf(const InteractionState& state, MarkerId marker);

}  // namespace interaction
