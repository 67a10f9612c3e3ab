#include "figure/paint_pass.h"

#include "core/complex.h"
#include "core/measures.h"
#include "figure/angle_figure.h"
#include "figure/centre_work.h"
#include "figure/measure_readouts.h"

namespace figure {

void RunPaintPass(const PaintInputs& inputs, toolkit::Canvas& canvas, PanelFields& fields) {
  // Circles are outlines only.
  canvas.SetBrushStyle(toolkit::BrushStyle::Clear);

  const core::Point O = core::MarkerPoint(inputs.markerO);
  const core::Point A = core::MarkerPoint(inputs.markerA);
  const core::Point B = core::MarkerPoint(inputs.markerB);
  const core::Distances distances =
      core::ComputeDistances(core::ToComplex(O), core::ToComplex(A), core::ToComplex(B));
  if (!core::FigureTest(distances)) return;

  DrawAngleFigure(inputs, O, A, B, canvas);
  if (inputs.unfolded) RunCentreWork(inputs, O, A, B, distances, canvas, fields);
  if (inputs.moving) WriteMeasureReadouts(inputs, O, A, B, distances, fields);
}

}  // namespace figure
