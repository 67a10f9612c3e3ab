/*
 * Draws the angle figure and, on an unfolded panel, the centre figures, taking all geometry from a
 * measure cache.
 */
#include "figure/paint_pass.h"

#include "figure/angle_figure.h"
#include "figure/centre_figures.h"
#include "figure/figure_measures.h"
#include "figure/measure_cache.h"

namespace figure {

void RunPaintPass(const PaintInputs& inputs, raster::Canvas& canvas) {
  MeasureCache measures;
  RunPaintPass(inputs, canvas, measures);
}

void RunPaintPass(const PaintInputs& inputs, raster::Canvas& canvas, MeasureCache& measures) {
  // Circles are outlines only.
  canvas.SetBrushStyle(raster::BrushStyle::Clear);

  const FigureMeasures& figure = measures.Figure(inputs.markerO, inputs.markerA, inputs.markerB);
  // The brush is already clear by now, so a figure that is not drawable still leaves it that way.
  if (!figure.Drawable()) return;

  DrawAngleFigure(inputs, figure.O, figure.A, figure.B, canvas);
  if (inputs.unfolded) DrawCentres(inputs, measures.Centres(), canvas);
}

}  // namespace figure
