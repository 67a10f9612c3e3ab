#include "core/numeric.h"

#include <cmath>

#include "core/failure.h"

namespace core {
namespace {

// The smallest extended magnitude that rounds to infinity when stored as a double: the midpoint
// between the largest double and 2^1024, which ties away from the (odd) largest double.
constexpr long double kDoubleOverflowThreshold = 0x1.fffffffffffffp1023L + 0x1p970L;
constexpr long double kTwoToThe63 = 0x1p63L;

}  // namespace

std::int64_t RoundToInteger(long double value) {
  if (!std::isfinite(value)) {
    throw Failure::InvalidOperation();
  }
  // value - floor(value) is exact, so the tie test sees the true fraction.
  long double rounded = std::floor(value);
  const long double fraction = value - rounded;
  if (fraction > 0.5L || (fraction == 0.5L && std::fmod(rounded, 2.0L) != 0.0L)) {
    rounded += 1.0L;
  }
  if (rounded < -kTwoToThe63 || rounded >= kTwoToThe63) {
    throw Failure::InvalidOperation();
  }
  return static_cast<std::int64_t>(rounded);
}

std::int32_t RealToPixel(double value) {
  const std::int64_t rounded = RoundToInteger(value);
  if (rounded < INT32_MIN || rounded > INT32_MAX) {
    throw Failure::PixelOverflow();
  }
  return static_cast<std::int32_t>(rounded);
}

double StoreReal(long double value) {
  if (std::isnan(value)) {
    throw Failure::InvalidOperation();
  }
  if (std::fabs(value) >= kDoubleOverflowThreshold) {
    throw Failure::Overflow();
  }
  return static_cast<double>(value);
}

double Add(long double a, long double b) {
  return StoreReal(a + b);
}

double Subtract(long double a, long double b) {
  return StoreReal(a - b);
}

double Multiply(long double a, long double b) {
  return StoreReal(a * b);
}

double Divide(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) {
    throw Failure::InvalidOperation();
  }
  if (b == 0.0L) {
    throw a == 0.0L ? Failure::InvalidOperation() : Failure::DivisionByZero();
  }
  return StoreReal(a / b);
}

double SquareRoot(double value) {
  if (std::isnan(value) || value < 0.0) {
    throw Failure::InvalidOperation();
  }
  return StoreReal(std::sqrt(static_cast<long double>(value)));
}

double Atan2(double y, double x) {
  if (std::isnan(y) || std::isnan(x)) {
    throw Failure::InvalidOperation();
  }
  return StoreReal(std::atan2(static_cast<long double>(y), static_cast<long double>(x)));
}

}  // namespace core
