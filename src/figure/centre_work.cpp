/*
 * Computes the triangle centres one after another and, for each, writes its panel fields and draws
 * its marks if the switch is on. RunCentreWork starts with the centroid, which needs only the
 * three points, and stops there if the triangle test fails. The later steps share the complex
 * forms of the points, the distances and the area and perimeter; the orthocentre instead takes the
 * centroid and circumcentre computed before it.
 */
#include "figure/centre_work.h"

#include <array>
#include <cstddef>
#include <optional>

#include "core/centres.h"
#include "core/complex.h"
#include "figure/centre_figures.h"
#include "figure/centre_readouts.h"

namespace figure {
namespace {

void WriteComplexCentre(PanelFields& fields, const CentreFields& names,
                        const std::optional<core::Complex>& centre) {
  if (centre) {
    WriteCentreReadouts(fields, names, centre->Real(), centre->Imaginary());
  } else {
    // Writing the bare prefixes here replaces any numbers left from an earlier position.
    WriteAbsentCentreReadouts(fields, names);
  }
}

// A circle and then its centre's cross; each is left out when its values are missing.
void DrawCircleWithCross(toolkit::Canvas& canvas, const std::optional<core::Complex>& centre,
                         const std::optional<double>& radius) {
  if (!centre) return;
  if (radius) DrawCentreCircle(canvas, centre->Real(), centre->Imaginary(), *radius);
  DrawCentreCross(canvas, centre->Real(), centre->Imaginary());
}

}  // namespace

void RunCentreWork(const PaintInputs& inputs, const core::Point& O, const core::Point& A,
                   const core::Point& B, const core::Distances& distances, toolkit::Canvas& canvas,
                   PanelFields& fields) {
  const core::Centroid centroid = core::ComputeCentroid(O, A, B);
  WriteCentreReadouts(fields, kCentroidFields, centroid.x, centroid.y);
  if (inputs.showCentroid) {
    canvas.SetPenColour(inputs.AxisColour);
    DrawCentroidCross(canvas, centroid);
  }

  const core::AreaPerimeter areaPerimeter = core::ComputeAreaPerimeter(distances);
  // The centroid's fields are already written by now, so a failed test still leaves them up to
  // date; the return skips every later field and figure.
  if (!core::TriangleTest(distances, areaPerimeter)) return;

  const core::Complex o = core::ToComplex(O);
  const core::Complex a = core::ToComplex(A);
  const core::Complex b = core::ToComplex(B);

  const core::Incircle incircle = core::ComputeIncircle(o, a, b, distances, areaPerimeter);
  if (inputs.showIncentre) {
    canvas.SetPenColour(inputs.AxisColour);
    DrawCircleWithCross(canvas, incircle.I, incircle.r);
  }
  WriteComplexCentre(fields, kIncentreFields, incircle.I);

  const core::Circumcircle circumcircle =
      core::ComputeCircumcircle(o, a, b, distances, areaPerimeter);
  if (inputs.showCircumcentre) {
    canvas.SetPenColour(inputs.AxisColour);
    DrawCircleWithCross(canvas, circumcircle.C, circumcircle.R);
  }
  WriteComplexCentre(fields, kCircumcentreFields, circumcircle.C);

  // Both inputs must be ready, so this step cannot move above the circumcircle; the circumcentre
  // is passed on as an optional that may be empty.
  const std::optional<core::Orthocentre> orthocentre =
      core::ComputeOrthocentre(centroid, circumcircle.C);
  if (orthocentre) {
    WriteCentreReadouts(fields, kOrthocentreFields, orthocentre->x, orthocentre->y);
  } else {
    WriteAbsentCentreReadouts(fields, kOrthocentreFields);
  }
  if (inputs.showOrthocentre) {
    canvas.SetPenColour(inputs.AxisColour);
    if (orthocentre) DrawCentreCross(canvas, orthocentre->x, orthocentre->y);
  }

  const std::array<core::Excircle, 3> excircles =
      core::ComputeExcircles(o, a, b, distances, areaPerimeter);
  // All three excentre readouts are written before any excircle is drawn, and whether or not the
  // switch is on.
  for (std::size_t i = 0; i < excircles.size(); ++i) {
    WriteComplexCentre(fields, kExcentreFields[i], excircles[i].E);
  }
  if (inputs.showExcentres) {
    canvas.SetPenColour(inputs.AxisColour);
    for (const core::Excircle& excircle : excircles) {
      DrawCircleWithCross(canvas, excircle.E, excircle.rho);
    }
  }
}

}  // namespace figure
