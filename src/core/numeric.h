#pragma once

#include <cstdint>

namespace core {

// Nearest integer, ties to even. Fails with InvalidOperation outside the 64-bit range (and for a
// value that is not finite).
[[nodiscard]] std::int64_t RoundToInteger(long double value);

// RoundToInteger, then fails with PixelOverflow outside the 32-bit range.
[[nodiscard]] std::int32_t RealToPixel(double value);

// Checked real arithmetic. Operands are carried in extended precision; the result is rounded to a
// double once. No NaN or infinity is ever returned:
//   0 / 0 and other invalid operations  -> Failure::InvalidOperation
//   x / 0 with x != 0                   -> Failure::DivisionByZero
//   a result beyond the double range    -> Failure::Overflow
[[nodiscard]] double StoreReal(long double value);  // rounds to double, with the checks above
[[nodiscard]] double Add(long double a, long double b);
[[nodiscard]] double Subtract(long double a, long double b);
[[nodiscard]] double Multiply(long double a, long double b);
[[nodiscard]] double Divide(long double a, long double b);
// Square root; of +0 is +0; of a negative number fails with InvalidOperation.
[[nodiscard]] double SquareRoot(double value);
// Direction of (x, y) in radians, -pi..pi; Atan2(+0, +0) is 0, Atan2(+0, x<0) is +pi.
[[nodiscard]] double Atan2(double y, double x);

}  // namespace core
