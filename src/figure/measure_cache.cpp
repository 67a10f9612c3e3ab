/*
 * Keeps the last measured figure and fills in its centres on first request.
 */
#include "figure/measure_cache.h"

namespace figure {

const FigureMeasures& MeasureCache::Figure(const core::Rect& markerO, const core::Rect& markerA,
                                           const core::Rect& markerB) {
  if (!figure_ || figure_->markerO != markerO || figure_->markerA != markerA ||
      figure_->markerB != markerB) {
    // Emptying both first means that a throw while measuring leaves no stale result behind.
    figure_.reset();
    centres_.reset();
    figure_ = MeasureFigure(markerO, markerA, markerB);
  }
  return *figure_;
}

const CentreMeasures& MeasureCache::Centres() {
  // Dereferences figure_, so Figure must have been called before.
  if (!centres_) centres_ = MeasureCentres(*figure_);
  return *centres_;
}

}  // namespace figure
