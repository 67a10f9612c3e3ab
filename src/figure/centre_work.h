#pragma once

#include "core/measures.h"
#include "figure/paint_inputs.h"
#include "figure/panel_fields.h"
#include "toolkit/canvas.h"

namespace figure {

// The triangle centres while the panel is unfolded: each centre is computed, its readouts written
// and, when its switch is on, its figures drawn in AxisColour, in the order the panel lists them.
// Only the centroid exists when the triangle test fails; the other centre fields then keep their
// texts. A centre that cannot be formed although the test passed shows its bare prefixes, and a
// figure that cannot be placed in 32-bit pixels is left out. Never throws.
void RunCentreWork(const PaintInputs& inputs, const core::Point& O, const core::Point& A,
                   const core::Point& B, const core::Distances& distances, toolkit::Canvas& canvas,
                   PanelFields& fields);

}  // namespace figure
