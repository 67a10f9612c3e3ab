#pragma once

#include "figure/paint_inputs.h"
#include "figure/panel_fields.h"
#include "toolkit/canvas.h"

namespace figure {

// One paint pass over the whole drawing surface: clears the brush, derives O, A and B from the
// markers and their distances, and, unless all three points coincide, draws the angle figure,
// does the centre work when the panel is unfolded, and refreshes the measure readouts and hints
// while a move is in progress. Keeps nothing between passes; centres that cannot be formed or
// placed never end the pass.
void RunPaintPass(const PaintInputs& inputs, toolkit::Canvas& canvas, PanelFields& fields);

}  // namespace figure
