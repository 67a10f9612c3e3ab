#pragma once

#include "core/measures.h"
#include "figure/paint_inputs.h"
#include "raster/canvas.h"

namespace figure {

// The angle figure in window client pixels: leg OA, leg OB, the arc of radius 10 at O from ray OA
// to ray OB, and line AB when it is switched on. A leg or line whose ends share X or Y is drawn
// in AxisColour, any other in LineColour; the arc is always AxisColour.
void DrawAngleFigure(const PaintInputs& inputs, const core::Point& O, const core::Point& A,
                     const core::Point& B, raster::Canvas& canvas);

}  // namespace figure
