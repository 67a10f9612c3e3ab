#include "core/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/failure.h"

namespace core {
namespace {

void ExpectParts(const Complex& z, double real, double imaginary) {
  EXPECT_EQ(z.Real(), real);
  EXPECT_EQ(z.Imaginary(), imaginary);
}

void ExpectComplexDivisionFailure(const std::function<Complex()>& divide) {
  try {
    (void)divide();
    ADD_FAILURE() << "the division was not refused";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::ComplexDivision);
    EXPECT_EQ(failure.message(), "ゼロによる除算");
  }
}

TEST(Complex, Arithmetic) {
  const Complex a(1, 2);
  const Complex b(3, 4);
  const struct {
    const char* name;
    Complex result;
    double real, imaginary;
  } cases[] = {
      {"(1,2) * (3,4)", a * b, -5, 10},
      {"(1,2) / (3,4)", a / b, 0.44, 0.08},
      {"(1,2) / 2", a / 2, 0.5, 1},
      {"(1,2) / 2.0", a / 2.0, 0.5, 1},
      {"(1,2) + (3,4)", a + b, 4, 6},
      {"(1,2) - (3,4)", a - b, -2, -2},
      {"(1,2) + 3", a + 3, 4, 2},
      {"3 - (1,2)", 3 - a, 2, -2},
      {"2.5 * (1,2)", 2.5 * a, 2.5, 5},
      {"1 / (0,1)", 1 / Complex(0, 1), 0, -1},
      {"(1,1) - (1,1)", Complex(1, 1) - Complex(1, 1), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectParts(c.result, c.real, c.imaginary);
  }
  EXPECT_EQ(b.Modulus(), 5);
}

TEST(Complex, SnapsTinyPartsToPositiveZeroOnEveryStore) {
  const Complex made(1E-13, 3);
  ExpectParts(made, 0, 3);
  const Complex negative_tiny(-1E-12, -1E-13);
  EXPECT_FALSE(std::signbit(negative_tiny.Real()));
  EXPECT_FALSE(std::signbit(negative_tiny.Imaginary()));
  const Complex cancelled = Complex(1, 1) - Complex(1, 1);
  EXPECT_FALSE(std::signbit(cancelled.Real()));
  EXPECT_FALSE(std::signbit(cancelled.Imaginary()));
  // A result part just above the limit is kept.
  EXPECT_EQ((Complex(2E-12, 0) * 1).Real(), 2E-12);
}

TEST(Complex, FormsEachPartInExtendedPrecision) {
  // a1 * b1 - a2 * b2 cancels to 2^-14; in double arithmetic the products round to equal values.
  const double a1 = 0x1p20 * (1 + 0x1p-27);
  const double a2 = 0x1p20 * (1 + 0x1p-26);
  const Complex product = Complex(a1, a2) * Complex(a1, 0x1p20);
  EXPECT_EQ(product.Real(), 0x1p-14);
}

TEST(Complex, DivisionRefusesANearZeroDivisor) {
  ExpectComplexDivisionFailure([] { return Complex(5, 5) / 1E-7; });
  ExpectComplexDivisionFailure([] { return Complex(5, 5) / Complex(0, 0); });
  ExpectComplexDivisionFailure([] { return Complex(5, 5) / Complex(7E-7, 7E-7); });
  // A real divisor below the snap limit is promoted to zero.
  ExpectComplexDivisionFailure([] { return Complex(1, 1) / 1E-13; });
  // Just above the limit the division goes ahead.
  EXPECT_NEAR((Complex(1, 0) / Complex(1.1E-6, 0)).Real(), 1 / 1.1E-6, 1E-3);
}

TEST(Complex, OverflowIsReportedWithoutScaling) {
  try {
    (void)(Complex(1, 0) / Complex(1E200, 0));
    ADD_FAILURE() << "no failure raised";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::Overflow);
  }
  try {
    (void)(Complex(1E200, 1) * 1E200);
    ADD_FAILURE() << "no failure raised";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::Overflow);
  }
}

}  // namespace
}  // namespace core
