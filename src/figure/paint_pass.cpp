#include "figure/paint_pass.h"

#include "core/complex.h"
#include "core/measures.h"
#include "figure/angle_figure.h"
#include "figure/centre_work.h"
#include "figure/measure_readouts.h"

namespace overlay {

void RunPaintPass(const PaintInputs& inputs, toolkit::Canvas& canvas, PanelFields& fields) {
  // Circles are outlines only.
  canvas.SetBrushStyle(toolkit::BrushStyle::Clear);

  const core::Point O = core::MarkerPoint(inputs.P0);
  const core::Point A = core::MarkerPoint(inputs.P1);
  const core::Point B = core::MarkerPoint(inputs.P2);
  const core::Distances distances =
      core::ComputeDistances(core::ToComplex(O), core::ToComplex(A), core::ToComplex(B));
  if (!core::FigureTest(distances)) return;

  DrawAngleFigure(inputs, O, A, B, canvas);
  if (inputs.unfolded) RunCentreWork(inputs, O, A, B, distances, canvas, fields);
  if (inputs.moving) WriteMeasureReadouts(inputs, O, A, B, distances, fields);
}

}  // namespace overlay
