#pragma once

#include <cstdint>

#include "core/complex.h"
#include "core/geometry.h"

namespace core {

// The marker's centre: (Left + Width div 2, Top + Height div 2), formed in 64 bits and saturated
// to the 32-bit range.
[[nodiscard]] Point MarkerPoint(const Rect& marker);
[[nodiscard]] Complex ToComplex(const Point& point);

// The three distances in the order they are formed: AB, then OB, then OA.
struct Distances {
  double AB;  // a, the side opposite O
  double OB;  // b, the side opposite A
  double OA;  // c, the side opposite B
};
[[nodiscard]] Distances ComputeDistances(const Complex& O, const Complex& A, const Complex& B);

// The angle at O in degrees, from ray OB clockwise on screen to ray OA, in [0, 360).
// Differences are formed in 64 bits, so any 32-bit marker position is safe.
[[nodiscard]] double AngleAOB(const Rect& O, const Rect& A, const Rect& B);
// 360 minus the angle, carried in extended precision: one formula whose result is shown, never
// stored as a double.
[[nodiscard]] long double Complement(long double angle);
// False only when all three points coincide.
[[nodiscard]] bool FigureTest(const Distances& distances);

}  // namespace core
