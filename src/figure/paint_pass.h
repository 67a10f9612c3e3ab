#pragma once

#include "figure/paint_inputs.h"
#include "raster/canvas.h"

namespace figure {

class MeasureCache;

// One paint pass over the whole drawing surface: clears the brush, derives O, A and B from the
// markers and their distances, and, unless all three points coincide, draws the angle figure and,
// when the panel is unfolded, the centre figures whose switches are on. Only draws: the readouts
// are the measure step's. Keeps nothing between passes; centres that cannot be formed or placed
// never end the pass.
void RunPaintPass(const PaintInputs& inputs, raster::Canvas& canvas);
// The same with the measures of `measures`, which a paint pass and the readouts of one move share.
void RunPaintPass(const PaintInputs& inputs, raster::Canvas& canvas, MeasureCache& measures);

}  // namespace figure
