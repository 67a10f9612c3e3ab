#pragma once

#include <string_view>

#include "interaction/host.h"
#include "interaction/interaction_state.h"
#include "toolkit/component.h"

namespace interaction {

// The user's edit of one of the six coordinate fields (x and y of O, A and B): puts that coordinate
// of the marker's centre at the typed value (10 for text that is not an integer), repaints and
// refreshes the centre readouts. The window binds it to the fields' user-edit notification, so
// the readouts the program writes into these fields never reach it. Ignored while a drag is in
// progress, which owns the markers until its button is released, and for a sender that is not an
// edit; any other edit only repaints and refreshes.
void MoveToTypedCoordinate(const InteractionState& state, Host& host,
                           const toolkit::Component& sender, std::string_view text);

}  // namespace interaction
