#include "core/centres.h"

#include "core/failure.h"
#include "core/numeric.h"

namespace core {
namespace {

// A double whose arithmetic is the checked real arithmetic: each operation rounds its result to a
// double and fails instead of producing an infinity or a NaN. It keeps the formulas below readable
// while every intermediate is rounded exactly where the formulas round it.
class Real {
 public:
  Real(double value) : value_(value) {}  // NOLINT: implicit so that literals mix in formulas
  [[nodiscard]] double value() const { return value_; }

  friend Real operator+(Real a, Real b) { return Add(a.value_, b.value_); }
  friend Real operator-(Real a, Real b) { return Subtract(a.value_, b.value_); }
  friend Real operator*(Real a, Real b) { return Multiply(a.value_, b.value_); }
  friend Real operator/(Real a, Real b) { return Divide(a.value_, b.value_); }
  friend Real operator-(Real a) { return -a.value_; }
  friend Complex operator*(Real w, const Complex& z) { return w.value_ * z; }
  friend Complex operator/(const Complex& z, Real w) { return z / w.value_; }

 private:
  double value_;
};

// Runs one step; a checked-arithmetic failure inside it means the result does not exist.
template <typename Step>
auto Attempt(Step step) noexcept -> std::optional<decltype(step())> {
  try {
    return step();
  } catch (const Failure&) {
    return std::nullopt;
  }
}

std::optional<double> AttemptReal(const auto& step) noexcept {
  return Attempt([&] { return Real(step()).value(); });
}

}  // namespace

Centroid ComputeCentroid(const Point& O, const Point& A, const Point& B) noexcept {
  const std::int64_t sx = std::int64_t{A.x} + O.x + B.x;
  const std::int64_t sy = std::int64_t{A.y} + O.y + B.y;
  // |sx| < 2^34: the sums convert to extended exactly, and the quotient is rounded once.
  return {static_cast<double>(static_cast<long double>(sx) / 3.0L),
          static_cast<double>(static_cast<long double>(sy) / 3.0L)};
}

AreaPerimeter ComputeAreaPerimeter(const Distances& d) noexcept {
  const Real a = d.AB, b = d.OB, c = d.OA;
  AreaPerimeter result;
  const std::optional<double> pr =
      AttemptReal([&] { return (a + b + c) * ((-a + b) + c) * ((a - b) + c) * ((a + b) - c); });
  // Rounded distances of three nearly collinear points can leave Pr slightly negative.
  if (pr && *pr >= 0.0) {
    result.S = Attempt([&] { return SquareRoot(*pr); });
  }
  // Only distances near the top of the double range overflow the perimeter; S is then made
  // absent too, so the triangle test fails and p is never used.
  const std::optional<double> p = AttemptReal([&] { return (a + b) + c; });
  if (p) {
    result.p = *p;
  } else {
    result.S.reset();
  }
  return result;
}

bool TriangleTest(const Distances& d, const AreaPerimeter& ap) noexcept {
  const std::optional<double> product = AttemptReal([&] { return Real(d.AB) * d.OB * d.OA; });
  return product && *product != 0.0 && ap.S && *ap.S != 0.0;
}

Incircle ComputeIncircle(const Complex& O, const Complex& A, const Complex& B, const Distances& d,
                         const AreaPerimeter& ap) noexcept {
  const Real a = d.AB, b = d.OB, c = d.OA, p = ap.p;
  Incircle result;
  result.I = Attempt([&] { return (1 / p) * (((c * B) + (b * A)) + (a * O)); });
  if (ap.S) {
    const Real S = *ap.S;
    result.K = AttemptReal([&] { return S / 4; });
    if (result.K) {
      const Real K = *result.K;
      result.r = AttemptReal([&] { return (2 * K) / p; });
    }
  }
  return result;
}

Circumcircle ComputeCircumcircle(const Complex& O, const Complex& A, const Complex& B,
                                 const Distances& d, const AreaPerimeter& ap) noexcept {
  const Real a = d.AB, b = d.OB, c = d.OA;
  Circumcircle result;
  if (ap.S) {
    const Real S = *ap.S;
    result.R = AttemptReal([&] { return ((a * b) * c) / S; });
  }
  result.C = Attempt([&] {
    const Real a2 = a * a, b2 = b * b, c2 = c * c;
    const Real wO = a2 * ((b2 + c2) - a2);
    const Real wA = b2 * ((c2 + a2) - b2);
    const Real wB = c2 * ((a2 + b2) - c2);
    const Real W = (wO + wA) + wB;
    return (((wO * O) + (wA * A)) + (wB * B)) / W;
  });
  return result;
}

std::optional<Orthocentre> ComputeOrthocentre(const Centroid& G,
                                              const std::optional<Complex>& C) noexcept {
  if (!C) {
    return std::nullopt;
  }
  return Attempt([&] {
    const Complex Q = 3 * Complex(Subtract(G.x, C->Real()), Subtract(G.y, C->Imaginary()));
    return Orthocentre{Add(Q.Real(), C->Real()), Add(Q.Imaginary(), C->Imaginary())};
  });
}

std::array<Excircle, 3> ComputeExcircles(const Complex& O, const Complex& A, const Complex& B,
                                         const Distances& d, const AreaPerimeter& ap) noexcept {
  const Real a = d.AB, b = d.OB, c = d.OA;
  std::array<Excircle, 3> result;
  result[0].E = Attempt([&] { return ((((-a) * O) + (b * A)) + (c * B)) / ((-a + b) + c); });
  result[1].E = Attempt([&] { return (((a * O) - (b * A)) + (c * B)) / ((a - b) + c); });
  result[2].E = Attempt([&] { return (((a * O) + (b * A)) - (c * B)) / ((a + b) - c); });

  if (ap.S) {
    const Real S = *ap.S;
    const std::optional<double> K = AttemptReal([&] { return S / 4; });
    if (K) {
      const Real twice_area = 2 * Real(*K);
      result[0].rho = AttemptReal([&] { return twice_area / ((-a + b) + c); });
      result[1].rho = AttemptReal([&] { return twice_area / ((a - b) + c); });
      result[2].rho = AttemptReal([&] { return twice_area / ((a + b) - c); });
    }
  }
  return result;
}

}  // namespace core
