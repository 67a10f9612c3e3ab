#pragma once

#include <string_view>

#include "interaction/host.h"
#include "interaction/interaction_state.h"
#include "toolkit/component.h"

namespace interaction {

// A change of one of the six coordinate fields (zah0x .. zah2y): puts that coordinate of the
// marker's centre at the typed value (10 for text that is not an integer) and repaints. Ignored
// while Moving, so values written by the readout refresh never move a marker, and for a sender
// that is not an edit; any other edit only repaints.
void MoveToTypedCoordinate(const InteractionState& state, Host& host,
                           const toolkit::Component& sender, std::string_view text);

}  // namespace interaction
