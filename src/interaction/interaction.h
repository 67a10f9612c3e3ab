#pragma once

// The interaction layer: dragging, keyboard nudging, coordinate entry and their shared state.
#include "interaction/coordinate_entry.h"
#include "interaction/host.h"
#include "interaction/interaction_state.h"
#include "interaction/keyboard_nudge.h"
#include "interaction/pointer_drag.h"
