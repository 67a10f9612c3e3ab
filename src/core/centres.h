#pragma once

#include <array>
#include <optional>

#include "core/complex.h"
#include "core/measures.h"

namespace core {

// Triangle centres and radii, one function per step, in the order the paint pass runs them so it
// can draw and write readouts between steps. a = distance AB, b = OB, c = OA. No function throws:
// a result that cannot be formed (negative Pr, a refused division, overflow) is absent.

struct Centroid {
  double x;
  double y;
};
// (A + O + B) / 3 with the integer sums formed in 64 bits.
[[nodiscard]] Centroid ComputeCentroid(const Point& O, const Point& A, const Point& B) noexcept;

struct AreaPerimeter {
  std::optional<double> S;  // four times the area, sqrt(Pr); absent when Pr is negative
  double p = 0.0;           // perimeter (a + b) + c; 0 with S absent if the sum overflows
};
[[nodiscard]] AreaPerimeter ComputeAreaPerimeter(const Distances& d) noexcept;

// (a * b) * c != 0 and S present and != 0.
[[nodiscard]] bool TriangleTest(const Distances& d, const AreaPerimeter& ap) noexcept;

// The steps below require TriangleTest to have passed.
struct Incircle {
  std::optional<Complex> I;
  std::optional<double> K;  // S / 4
  std::optional<double> r;
};
[[nodiscard]] Incircle ComputeIncircle(const Complex& O, const Complex& A, const Complex& B,
                                       const Distances& d, const AreaPerimeter& ap) noexcept;

struct Circumcircle {
  std::optional<double> R;
  std::optional<Complex> C;  // absent when the weight sum W is refused as a divisor
};
[[nodiscard]] Circumcircle ComputeCircumcircle(const Complex& O, const Complex& A, const Complex& B,
                                               const Distances& d,
                                               const AreaPerimeter& ap) noexcept;

struct Orthocentre {
  double x;
  double y;
};
// H = Q + C with Q = 3 * (G - C); absent when C is absent.
[[nodiscard]] std::optional<Orthocentre> ComputeOrthocentre(
    const Centroid& G, const std::optional<Complex>& C) noexcept;

struct Excircle {
  std::optional<Complex> E;
  std::optional<double> rho;
};
// E1 opposite O, E2 opposite A, E3 opposite B, with their exradii.
[[nodiscard]] std::array<Excircle, 3> ComputeExcircles(const Complex& O, const Complex& A,
                                                       const Complex& B, const Distances& d,
                                                       const AreaPerimeter& ap) noexcept;

}  // namespace core
