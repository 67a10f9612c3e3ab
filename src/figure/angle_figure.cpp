/*
 * Draws the angle AOB as two legs, an arc at O and an optional line AB. DrawAngleFigure passes one
 * canvas through the helpers, and each helper sets the pen colour before stroking, so none relies
 * on the colour left by the one before. Later strokes lie over earlier ones.
 */
#include "figure/angle_figure.h"

#include <cstdint>

#include "core/failure.h"
#include "figure/pixel_coordinates.h"

namespace figure {
namespace {

constexpr std::int64_t kArcRadius = 10;

[[nodiscard]] bool IsAxisParallel(const core::Point& from, const core::Point& to) {
  return from.x == to.x || from.y == to.y;
}

void DrawSegment(const core::Point& from, const core::Point& to, const PaintInputs& inputs,
                 raster::Canvas& canvas) {
  canvas.SetPenColour(inputs.LineColour);
  if (IsAxisParallel(from, to)) canvas.SetPenColour(inputs.AxisColour);
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
}

void DrawArcAtO(const core::Point& O, const core::Point& A, const core::Point& B,
                core::Colour axisColour, raster::Canvas& canvas) {
  canvas.SetPenColour(axisColour);
  std::int32_t left, top, right, bottom;
  try {
    // Each sum is formed in 64 bits so that it cannot wrap before WholeToPixel checks the range;
    // O.x = 100 gives left 90 and right 110.
    left = WholeToPixel(std::int64_t{O.x} - kArcRadius);
    top = WholeToPixel(std::int64_t{O.y} - kArcRadius);
    right = WholeToPixel(std::int64_t{O.x} + kArcRadius);
    bottom = WholeToPixel(std::int64_t{O.y} + kArcRadius);
  } catch (const core::Failure&) {
    return;  // O lies within 10 pixels of the 32-bit edge, far off any screen: no box, no arc
  }
  canvas.Arc(left, top, right, bottom, A.x, A.y, B.x, B.y);
}

}  // namespace

void DrawAngleFigure(const PaintInputs& inputs, const core::Point& O, const core::Point& A,
                     const core::Point& B, raster::Canvas& canvas) {
  DrawSegment(O, A, inputs, canvas);
  DrawSegment(O, B, inputs, canvas);
  DrawArcAtO(O, A, B, inputs.AxisColour, canvas);
  if (inputs.showLineAB) DrawSegment(A, B, inputs, canvas);
}

}  // namespace figure
