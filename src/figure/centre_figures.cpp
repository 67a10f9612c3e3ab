/*
 * Marks the centroid and the other triangle centres with crosses and circles on a canvas.
 * DrawCentres checks the switches, sets the pen and hands coordinates to the drawing functions,
 * which first convert every edge to pixels and stroke only if all conversions succeed. A
 * core::Failure thrown there is caught in the same function, so one figure that does not fit
 * leaves the others unaffected.
 */
#include "figure/centre_figures.h"

#include <cstdint>
#include <optional>

#include "core/failure.h"
#include "core/numeric.h"
#include "figure/pixel_coordinates.h"

namespace figure {
namespace {

constexpr int kArm = 5;

// Members are filled by position in both cross functions, so their order here must match those
// brace lists.
struct CrossPixels {
  std::int32_t x, top, bottom;  // vertical stroke
  std::int32_t y, left, right;  // horizontal stroke
};

void StrokeCross(raster::Canvas& canvas, const CrossPixels& cross) {
  canvas.MoveTo(cross.x, cross.top);
  canvas.LineTo(cross.x, cross.bottom);
  canvas.MoveTo(cross.left, cross.y);
  canvas.LineTo(cross.right, cross.y);
}

// A circle and then its centre's cross; each is left out when its values are missing.
void DrawCircleWithCross(raster::Canvas& canvas, const std::optional<core::Complex>& centre,
                         const std::optional<double>& radius) {
  if (!centre) return;
  // The circle and the cross convert separately, so a radius too large for the pixel range drops
  // the circle but keeps the cross.
  if (radius) DrawCentreCircle(canvas, centre->Real(), centre->Imaginary(), *radius);
  DrawCentreCross(canvas, centre->Real(), centre->Imaginary());
}

}  // namespace

void DrawCentroidCross(raster::Canvas& canvas, const core::Centroid& centroid) {
  CrossPixels cross;
  try {
    // Rounding comes first and the arms are whole numbers, so the cross is symmetric: a centroid
    // at x 33.3 gives 33, with ends at 28 and 38.
    const std::int64_t gx = core::RoundToInteger(centroid.x);
    const std::int64_t gy = core::RoundToInteger(centroid.y);
    cross = {WholeToPixel(gx), WholeToPixel(gy - kArm), WholeToPixel(gy + kArm),
             WholeToPixel(gy), WholeToPixel(gx - kArm), WholeToPixel(gx + kArm)};
  } catch (const core::Failure&) {
    return;
  }
  StrokeCross(canvas, cross);
}

void DrawCentreCross(raster::Canvas& canvas, double x, double y) {
  CrossPixels cross;
  try {
    cross = {core::RealToPixel(x), OffsetToPixel(y, -kArm), OffsetToPixel(y, kArm),
             core::RealToPixel(y), OffsetToPixel(x, -kArm), OffsetToPixel(x, kArm)};
  } catch (const core::Failure&) {
    return;
  }
  StrokeCross(canvas, cross);
}

void DrawCentreCircle(raster::Canvas& canvas, double x, double y, double radius) {
  std::int32_t left, top, right, bottom;
  try {
    left = OffsetToPixel(x, -radius);
    top = OffsetToPixel(y, -radius);
    right = OffsetToPixel(x, radius);
    bottom = OffsetToPixel(y, radius);
  } catch (const core::Failure&) {
    return;
  }
  canvas.Ellipse(left, top, right, bottom);
}

void DrawCentres(const PaintInputs& inputs, const CentreMeasures& centres,
                 raster::Canvas& canvas) {
  if (inputs.showCentroid) {
    canvas.SetPenColour(inputs.AxisColour);
    DrawCentroidCross(canvas, centres.centroid);
  }
  // The measures below hold only default values when the triangle test failed, so they must not be
  // read as centres.
  if (!centres.triangle) return;
  if (inputs.showIncentre) {
    canvas.SetPenColour(inputs.AxisColour);
    DrawCircleWithCross(canvas, centres.incircle.I, centres.incircle.r);
  }
  if (inputs.showCircumcentre) {
    canvas.SetPenColour(inputs.AxisColour);
    DrawCircleWithCross(canvas, centres.circumcircle.C, centres.circumcircle.R);
  }
  if (inputs.showOrthocentre) {
    canvas.SetPenColour(inputs.AxisColour);
    if (centres.orthocentre)
      DrawCentreCross(canvas, centres.orthocentre->x, centres.orthocentre->y);
  }
  if (inputs.showExcentres) {
    canvas.SetPenColour(inputs.AxisColour);
    for (const core::Excircle& excircle : centres.excircles) {
      DrawCircleWithCross(canvas, excircle.E, excircle.rho);
    }
  }
}

}  // namespace figure
