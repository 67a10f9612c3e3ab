#pragma once

#include "interaction/host.h"
#include "interaction/interaction_state.h"

// Nudging markers with the arrow keys. Keys are read from the host's live keyboard state, never
// from the key event itself, so any key-down (auto-repeats included) acts on every key held.
namespace interaction {

// Takes the Shift and Ctrl snapshots for group drags, then, once a marker is selected, moves the
// chosen markers one pixel for each arrow held (Left, Up, Right, Down), repainting and refreshing
// every readout after each.
void KeyPressed(InteractionState& state, Host& host);

// Any key release ends the current snapshot, so the next key-down with a modifier takes a new one.
void KeyReleased(InteractionState& state);

}  // namespace interaction
