#pragma once

#include <array>
#include <optional>

#include "core/centres.h"
#include "core/measures.h"

namespace figure {

// The figure that the markers span: their rectangles, the points O, A and B at their centres and
// the three distances. Drawing the figure and writing the readouts both start from it.
struct FigureMeasures {
  core::Rect markerO{};
  core::Rect markerA{};
  core::Rect markerB{};
  core::Point O{};
  core::Point A{};
  core::Point B{};
  core::Distances distances{};

  // False only when all three points coincide: nothing is then drawn or written.
  [[nodiscard]] bool Drawable() const { return core::FigureTest(distances); }
};

[[nodiscard]] FigureMeasures MeasureFigure(const core::Rect& markerO, const core::Rect& markerA,
                                           const core::Rect& markerB);

// The triangle centres in the order the panel lists them. Only the centroid exists when the
// triangle test fails; the other results are then left empty. A centre that cannot be formed
// although the test passed is absent in its own result. Never throws.
struct CentreMeasures {
  core::Centroid centroid{};
  bool triangle = false;  // the triangle test passed: the results below were computed
  core::Incircle incircle;
  core::Circumcircle circumcircle;
  std::optional<core::Orthocentre> orthocentre;
  std::array<core::Excircle, 3> excircles;
};

[[nodiscard]] CentreMeasures MeasureCentres(const FigureMeasures& figure);

}  // namespace figure
