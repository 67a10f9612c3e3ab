/*
 * Turns three marker rectangles into points and distances, and those into the triangle centres.
 * MeasureFigure's result is the only input of MeasureCentres, so the centres always belong to the
 * same positions as the points. Both return their results by value and keep no state.
 */
#include "figure/figure_measures.h"

#include "core/complex.h"

namespace figure {

FigureMeasures MeasureFigure(const core::Rect& markerO, const core::Rect& markerA,
                             const core::Rect& markerB) {
  // Fills the first three members by position; the points and distances start at their defaults
  // and are set below.
  FigureMeasures figure{markerO, markerA, markerB};
  figure.O = core::MarkerPoint(markerO);
  figure.A = core::MarkerPoint(markerA);
  figure.B = core::MarkerPoint(markerB);
  figure.distances = core::ComputeDistances(core::ToComplex(figure.O), core::ToComplex(figure.A),
                                            core::ToComplex(figure.B));
  return figure;
}

CentreMeasures MeasureCentres(const FigureMeasures& figure) {
  CentreMeasures centres;
  centres.centroid = core::ComputeCentroid(figure.O, figure.A, figure.B);

  const core::AreaPerimeter areaPerimeter = core::ComputeAreaPerimeter(figure.distances);
  centres.triangle = core::TriangleTest(figure.distances, areaPerimeter);
  if (!centres.triangle) return centres;

  const core::Complex o = core::ToComplex(figure.O);
  const core::Complex a = core::ToComplex(figure.A);
  const core::Complex b = core::ToComplex(figure.B);
  centres.incircle = core::ComputeIncircle(o, a, b, figure.distances, areaPerimeter);
  centres.circumcircle = core::ComputeCircumcircle(o, a, b, figure.distances, areaPerimeter);
  // Needs the circumcentre, so it must follow the line above.
  centres.orthocentre = core::ComputeOrthocentre(centres.centroid, centres.circumcircle.C);
  centres.excircles = core::ComputeExcircles(o, a, b, figure.distances, areaPerimeter);
  return centres;
}

}  // namespace figure
