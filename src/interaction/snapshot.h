#pragma once

#include <optional>

#include "interaction/host.h"
#include "interaction/interaction_state.h"

namespace interaction {

// Records the pointer's screen position, then the Left and Top of O, A and B. The pointer is
// POINTER when given (a press knows where it happened), the host's cursor otherwise.
void TakeSnapshot(InteractionState& state, const Host& host,
                  std::optional<core::Point> pointer = std::nullopt);

// Takes the snapshot for each modifier held whose snapshot is not the last one taken: first
// for Shift, then for Ctrl. With both held the snapshot is taken twice and SnapMode ends at Ctrl.
void TakeModifierSnapshots(InteractionState& state, const Host& host,
                           std::optional<core::Point> pointer = std::nullopt);

}  // namespace interaction
