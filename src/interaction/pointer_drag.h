#pragma once

#include <cstdint>

#include "interaction/host.h"
#include "interaction/interaction_state.h"
#include "toolkit/component.h"

// Dragging the markers and the control panel with the mouse. The sender is a marker (one of the
// paint boxes O, A, B that the host's senders name) or the control panel; x and y are the event
// point in the sender's client pixels. Modifier keys are read from the host's live keyboard state.
namespace interaction {

// Repaints a pressed marker for any button; the left button starts a drag of the marker or panel.
void BeginDrag(InteractionState& state, Host& host, const toolkit::Component& sender,
               toolkit::MouseButton button, std::int32_t x, std::int32_t y);

// While dragging, moves the marker (or its group or pair), repaints the overlay and refreshes
// every readout, or moves the panel without a repaint.
void DragTo(InteractionState& state, Host& host, const toolkit::Component& sender, std::int32_t x,
            std::int32_t y);

// Ends any drag: a marker is filled lime and selected for nudging, the panel is pulled back onto
// the screen.
void EndDrag(InteractionState& state, Host& host, const toolkit::Component& sender,
             toolkit::MouseButton button, std::int32_t x, std::int32_t y);

}  // namespace interaction
