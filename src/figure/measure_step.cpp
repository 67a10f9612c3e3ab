/*
 * Updates the panel's readouts from the marker positions, centres first and then the measures,
 * each only when its input flag is set.
 */
#include "figure/measure_step.h"

#include "figure/centre_readouts.h"
#include "figure/figure_measures.h"
#include "figure/measure_cache.h"
#include "figure/measure_readouts.h"

namespace figure {

void RunMeasureStep(const MeasureInputs& inputs, PanelFields& fields) {
  // This cache lives for one call only, so nothing is reused between calls.
  MeasureCache measures;
  RunMeasureStep(inputs, fields, measures);
}

void RunMeasureStep(const MeasureInputs& inputs, PanelFields& fields, MeasureCache& measures) {
  const FigureMeasures& figure = measures.Figure(inputs.markerO, inputs.markerA, inputs.markerB);
  if (!figure.Drawable()) return;

  if (inputs.unfolded) WriteCentreReadouts(measures.Centres(), fields);
  if (inputs.measures) WriteMeasureReadouts(figure, inputs.scale, fields);
}

}  // namespace figure
