#include "core/measures.h"

#include <algorithm>

#include "core/numeric.h"

namespace core {
namespace {

// 180 / pi, to the precision of an extended constant.
constexpr long double kDegreesPerRadian = 57.295779513082320877L;

struct WidePoint {
  std::int64_t x;
  std::int64_t y;
};

// The centre of a marker in 64 bits: Left + Width div 2 cannot overflow there.
WidePoint MarkerCentre(const Rect& marker) {
  return {std::int64_t{marker.x} + marker.width / 2, std::int64_t{marker.y} + marker.height / 2};
}

std::int32_t Saturate(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The direction from `from` to `to` in radians; zero differences convert to +0.
double Direction(const WidePoint& from, const WidePoint& to) {
  return Atan2(static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x));
}

}  // namespace

Point MarkerPoint(const Rect& marker) {
  const WidePoint centre = MarkerCentre(marker);
  return {Saturate(centre.x), Saturate(centre.y)};
}

Complex ToComplex(const Point& point) {
  return Complex(static_cast<double>(point.x), static_cast<double>(point.y));
}

Distances ComputeDistances(const Complex& O, const Complex& A, const Complex& B) {
  const double ab = (A - B).Modulus();
  const double ob = (B - O).Modulus();
  const double oa = (O - A).Modulus();
  return {ab, ob, oa};
}

double AngleAOB(const Rect& O, const Rect& A, const Rect& B) {
  const WidePoint o = MarkerCentre(O);
  const double theta_a = Direction(o, MarkerCentre(A));
  const double theta_b = Direction(o, MarkerCentre(B));
  const double turn = Subtract(theta_a, theta_b);
  double degrees = Multiply(turn, kDegreesPerRadian);
  if (degrees < 0.0) {
    degrees = Add(degrees, 360.0L);
  }
  return degrees;
}

long double Complement(long double angle) {
  return 360.0L - angle;
}

bool FigureTest(const Distances& distances) {
  return distances.AB != 0.0 || distances.OB != 0.0 || distances.OA != 0.0;
}

}  // namespace core
