#include "figure/angle_figure.h"

#include <cstdint>

#include "core/failure.h"
#include "figure/pixel_coordinates.h"

namespace overlay {
namespace {

constexpr std::int64_t kArcRadius = 10;

[[nodiscard]] bool IsAxisParallel(const core::Point& from, const core::Point& to) {
  return from.X == to.X || from.Y == to.Y;
}

void DrawSegment(const core::Point& from, const core::Point& to, const PaintInputs& inputs,
                 toolkit::Canvas& canvas) {
  canvas.SetPenColor(inputs.LineColor);
  if (IsAxisParallel(from, to)) canvas.SetPenColor(inputs.AxisColor);
  canvas.MoveTo(from.X, from.Y);
  canvas.LineTo(to.X, to.Y);
}

void DrawArcAtO(const core::Point& O, const core::Point& A, const core::Point& B,
                toolkit::Color axisColor, toolkit::Canvas& canvas) {
  canvas.SetPenColor(axisColor);
  std::int32_t left, top, right, bottom;
  try {
    left = WholeToPixel(std::int64_t{O.X} - kArcRadius);
    top = WholeToPixel(std::int64_t{O.Y} - kArcRadius);
    right = WholeToPixel(std::int64_t{O.X} + kArcRadius);
    bottom = WholeToPixel(std::int64_t{O.Y} + kArcRadius);
  } catch (const core::Failure&) {
    return;  // O lies within 10 pixels of the 32-bit edge, far off any screen: no box, no arc
  }
  canvas.Arc(left, top, right, bottom, A.X, A.Y, B.X, B.Y);
}

}  // namespace

void DrawAngleFigure(const PaintInputs& inputs, const core::Point& O, const core::Point& A,
                     const core::Point& B, toolkit::Canvas& canvas) {
  DrawSegment(O, A, inputs, canvas);
  DrawSegment(O, B, inputs, canvas);
  DrawArcAtO(O, A, B, inputs.AxisColor, canvas);
  if (inputs.showLineAB) DrawSegment(A, B, inputs, canvas);
}

}  // namespace overlay
