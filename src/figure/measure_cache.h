#pragma once

#include <optional>

#include "figure/figure_measures.h"

namespace figure {

// The figure and its centres for the markers' last positions: a move is measured once, whether
// the paint pass or the readouts ask first, and again only once a marker has moved.
class MeasureCache {
 public:
  [[nodiscard]] const FigureMeasures& Figure(const core::Rect& markerO, const core::Rect& markerA,
                                             const core::Rect& markerB);
  // The centres of the figure last returned by Figure.
  [[nodiscard]] const CentreMeasures& Centres();

 private:
  std::optional<FigureMeasures> figure_;
  std::optional<CentreMeasures> centres_;
};

}  // namespace figure
