/*
 * Does complex arithmetic on doubles, passing each result through the two-part constructor, which
 * snaps tiny parts to zero. Sums and differences go part by part through the checked helpers,
 * while products and quotients are formed in long double and rounded at the end. Overloads with a
 * real or integer operand promote it and call the two-Complex version, so the same checks cover
 * them.
 */
#include "core/complex.h"

#include <cmath>

#include "core/failure.h"
#include "core/numeric.h"

namespace core {
namespace {

// Parts this close to zero are rounding residue of cancelled sums and are stored as +0.
constexpr double kSnapLimit = 1E-12;
// A divisor whose squared modulus is at most this is refused rather than divided by.
constexpr double kSmallestDivisorSquare = 1E-12;

// The bound is inclusive and -0 also comes out as +0; a NaN fails the comparison and passes
// through unchanged.
double Snap(double part) {
  return std::fabs(part) <= kSnapLimit ? 0.0 : part;
}

using Extended = long double;

// The constructor snaps the value too, so a real factor of 1E-13 multiplies as 0.
Complex Promote(double value) {
  return Complex(value, 0.0);
}
Complex Promote(std::int32_t value) {
  return Complex(static_cast<double>(value), 0.0);
}

}  // namespace

Complex::Complex(double real, double imaginary) : real_(Snap(real)), imaginary_(Snap(imaginary)) {}

// Parts 3 and 4 give 25, then 5. The sum of squares must itself fit a double, so a part of 1E200
// fails with Overflow.
double Complex::Modulus() const {
  const Extended x = real_;
  const Extended y = imaginary_;
  return SquareRoot(StoreReal(x * x + y * y));
}

Complex operator+(const Complex& a, const Complex& b) {
  return Complex(Add(a.Real(), b.Real()), Add(a.Imaginary(), b.Imaginary()));
}

Complex operator-(const Complex& a, const Complex& b) {
  return Complex(Subtract(a.Real(), b.Real()), Subtract(a.Imaginary(), b.Imaginary()));
}

Complex operator*(const Complex& a, const Complex& b) {
  const Extended a1 = a.Real(), a2 = a.Imaginary(), b1 = b.Real(), b2 = b.Imaginary();
  return Complex(StoreReal(a1 * b1 - a2 * b2), StoreReal(a1 * b2 + a2 * b1));
}

Complex operator/(const Complex& a, const Complex& b) {
  const Extended a1 = a.Real(), a2 = a.Imaginary(), b1 = b.Real(), b2 = b.Imaginary();
  // The test on q comes before the division, so a zero divisor raises ComplexDivision and not one
  // of the failures Divide has for zero.
  const double q = StoreReal(b1 * b1 + b2 * b2);
  if (std::fabs(q) <= kSmallestDivisorSquare) {
    throw Failure::ComplexDivision();
  }
  // Multiplies by the conjugate of b: (1, 2) / (3, 4) has q = 25 and gives (11 / 25, 2 / 25) =
  // (0.44, 0.08).
  return Complex(Divide(a1 * b1 + a2 * b2, q), Divide(a2 * b1 - a1 * b2, q));
}

Complex operator+(const Complex& a, double b) {
  return a + Promote(b);
}
Complex operator+(double a, const Complex& b) {
  return Promote(a) + b;
}
Complex operator-(const Complex& a, double b) {
  return a - Promote(b);
}
Complex operator-(double a, const Complex& b) {
  return Promote(a) - b;
}
Complex operator*(const Complex& a, double b) {
  return a * Promote(b);
}
Complex operator*(double a, const Complex& b) {
  return Promote(a) * b;
}
Complex operator/(const Complex& a, double b) {
  return a / Promote(b);
}
Complex operator/(double a, const Complex& b) {
  return Promote(a) / b;
}
Complex operator+(const Complex& a, std::int32_t b) {
  return a + Promote(b);
}
Complex operator+(std::int32_t a, const Complex& b) {
  return Promote(a) + b;
}
Complex operator-(const Complex& a, std::int32_t b) {
  return a - Promote(b);
}
Complex operator-(std::int32_t a, const Complex& b) {
  return Promote(a) - b;
}
Complex operator*(const Complex& a, std::int32_t b) {
  return a * Promote(b);
}
Complex operator*(std::int32_t a, const Complex& b) {
  return Promote(a) * b;
}
Complex operator/(const Complex& a, std::int32_t b) {
  return a / Promote(b);
}
Complex operator/(std::int32_t a, const Complex& b) {
  return Promote(a) / b;
}

}  // namespace core
