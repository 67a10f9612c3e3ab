#pragma once

#include <cstdint>

namespace core {

// A point of the plane as a complex number: Real() is x, Imaginary() is y (screen pixels, y down).
// Every stored part whose magnitude is at most 1E-12 is snapped to +0. Each part of a result is
// computed in extended precision and rounded to a double once. Operations fail with the checked
// arithmetic failures; division refuses a divisor whose squared modulus is at most 1E-12 with
// Failure::ComplexDivision.
class Complex {
 public:
  Complex() = default;
  Complex(double real, double imaginary);  // snaps both parts

  [[nodiscard]] double Real() const noexcept { return real_; }
  [[nodiscard]] double Imaginary() const noexcept { return imaginary_; }
  [[nodiscard]] double Modulus() const;

  friend bool operator==(const Complex&, const Complex&) = default;

 private:
  double real_ = 0.0;
  double imaginary_ = 0.0;
};

// Real and integer operands are promoted to (r, 0) first.
[[nodiscard]] Complex operator+(const Complex& a, const Complex& b);
[[nodiscard]] Complex operator-(const Complex& a, const Complex& b);
[[nodiscard]] Complex operator*(const Complex& a, const Complex& b);
[[nodiscard]] Complex operator/(const Complex& a, const Complex& b);
[[nodiscard]] Complex operator+(const Complex& a, double b);
[[nodiscard]] Complex operator+(double a, const Complex& b);
[[nodiscard]] Complex operator-(const Complex& a, double b);
[[nodiscard]] Complex operator-(double a, const Complex& b);
[[nodiscard]] Complex operator*(const Complex& a, double b);
[[nodiscard]] Complex operator*(double a, const Complex& b);
[[nodiscard]] Complex operator/(const Complex& a, double b);
[[nodiscard]] Complex operator/(double a, const Complex& b);
[[nodiscard]] Complex operator+(const Complex& a, std::int32_t b);
[[nodiscard]] Complex operator+(std::int32_t a, const Complex& b);
[[nodiscard]] Complex operator-(const Complex& a, std::int32_t b);
[[nodiscard]] Complex operator-(std::int32_t a, const Complex& b);
[[nodiscard]] Complex operator*(const Complex& a, std::int32_t b);
[[nodiscard]] Complex operator*(std::int32_t a, const Complex& b);
[[nodiscard]] Complex operator/(const Complex& a, std::int32_t b);
[[nodiscard]] Complex operator/(std::int32_t a, const Complex& b);

}  // namespace core
