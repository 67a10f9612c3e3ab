#include "core/numeric.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "core/failure.h"

namespace core {
namespace {

template <typename Call>
void ExpectFailure(Call call, FailureKind kind) {
  try {
    (void)call();
    ADD_FAILURE() << "no failure raised";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), kind) << failure.message();
  }
}

TEST(RoundToInteger, RoundsToNearestWithTiesToEven) {
  const struct {
    long double value;
    std::int64_t rounded;
  } cases[] = {
      {22.5L, 22},
      {67.5L, 68},
      {337.5L, 338},
      {2.5000000000000004L, 3},
      {-1.5L, -2},
      {0.5L, 0},
      {1.5L, 2},
      {2.5L, 2},
      {-0.5L, 0},
      {-2.5L, -2},
      {0.49999999999999999L, 0},
      {-7.2L, -7},
      {9223372036854775807.0L, INT64_MAX},
      {-9223372036854775808.0L, INT64_MIN},
      {9223372036854775806.5L, 9223372036854775806},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundToInteger(c.value), c.rounded) << static_cast<double>(c.value);
  }
}

TEST(RoundToInteger, FailsOutsideTheWideIntegerRange) {
  const long double cases[] = {
      9223372036854775808.0L,
      -9223372036854775809.0L,
      1E19L,
      -1E300L,
      std::numeric_limits<long double>::infinity(),
      -std::numeric_limits<long double>::infinity(),
      std::numeric_limits<long double>::quiet_NaN(),
  };
  for (const long double value : cases) {
    ExpectFailure([&] { return RoundToInteger(value); }, FailureKind::InvalidOperation);
  }
}

TEST(RealToPixel, ConvertsWithinTheIntegerRange) {
  const struct {
    double value;
    std::int32_t pixel;
  } cases[] = {
      {2147483647.4, 2147483647},
      {-2147483648.5, -2147483648},
      {100.5, 100},
      {95.5, 96},
      {105.5, 106},
      {-0.4, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RealToPixel(c.value), c.pixel) << c.value;
  }
}

TEST(RealToPixel, FailsBeyondTheIntegerRange) {
  ExpectFailure([] { return RealToPixel(2147483647.5); }, FailureKind::PixelOverflow);
  ExpectFailure([] { return RealToPixel(-2147483649.5); }, FailureKind::PixelOverflow);
  ExpectFailure([] { return RealToPixel(-6.75E9); }, FailureKind::PixelOverflow);
  ExpectFailure([] { return RealToPixel(1E19); }, FailureKind::InvalidOperation);
}

TEST(CheckedArithmetic, ReportsEachInvalidConditionInsteadOfProducingIt) {
  const long double huge = DBL_MAX;
  const struct {
    const char* name;
    std::function<double()> call;
    FailureKind kind;
  } cases[] = {
      {"0 / 0", [] { return Divide(0, 0); }, FailureKind::InvalidOperation},
      {"1 / 0", [] { return Divide(1, 0); }, FailureKind::DivisionByZero},
      {"-1 / -0", [] { return Divide(-1, -0.0L); }, FailureKind::DivisionByZero},
      {"max + max", [=] { return Add(huge, huge); }, FailureKind::Overflow},
      {"-max - max", [=] { return Subtract(-huge, huge); }, FailureKind::Overflow},
      {"1e200 * 1e200", [] { return Multiply(1E200L, 1E200L); }, FailureKind::Overflow},
      {"1e300 / 1e-300", [] { return Divide(1E300L, 1E-300L); }, FailureKind::Overflow},
      {"sqrt(-1)", [] { return SquareRoot(-1); }, FailureKind::InvalidOperation},
      {"store NaN", [] { return StoreReal(std::numeric_limits<long double>::quiet_NaN()); },
       FailureKind::InvalidOperation},
      {"store infinity", [] { return StoreReal(std::numeric_limits<long double>::infinity()); },
       FailureKind::Overflow},
      {"store 1e309", [] { return StoreReal(1E309L); }, FailureKind::Overflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectFailure(c.call, c.kind);
  }
}

TEST(CheckedArithmetic, StoresAtTheEdgesOfTheDoubleRange) {
  // Just below the midpoint between the largest double and 2^1024 still rounds to the largest.
  EXPECT_EQ(StoreReal(0x1.fffffffffffff7fep1023L), DBL_MAX);
  ExpectFailure([] { return StoreReal(0x1.fffffffffffff8p1023L); }, FailureKind::Overflow);
  // Underflow is no failure: the result becomes subnormal or zero.
  EXPECT_EQ(StoreReal(0x1p-1074L), 0x1p-1074);
  EXPECT_EQ(StoreReal(1E-4000L), 0.0);
  EXPECT_EQ(Divide(1E-300L, 1E300L), 0.0);
}

TEST(CheckedArithmetic, CarriesExtendedPrecisionAndRoundsOnce) {
  // In double arithmetic 1e16 + 1 is lost before the subtraction; carried in extended it stays.
  EXPECT_EQ(Subtract(1E16L + 1.0L, 1E16L), 1.0);
  EXPECT_EQ(Add(0.1, 0.2), 0.1 + 0.2);
}

TEST(SquareRoot, IsExactOnSquaresAndPositiveAtZero) {
  EXPECT_EQ(SquareRoot(25), 5);
  EXPECT_EQ(SquareRoot(59585), 244.10038918445008);
  EXPECT_EQ(SquareRoot(0), 0);
  EXPECT_FALSE(std::signbit(SquareRoot(0)));
}

TEST(Atan2, CoversTheQuadrantsAndTheZeroDirections) {
  const double pi = std::numbers::pi;
  const struct {
    double y, x, radians;
  } cases[] = {
      {0, 0, 0},        {0, 1, 0},      {0, -1, pi},           {1, 0, pi / 2},
      {-1, 0, -pi / 2}, {1, 1, pi / 4}, {-1, -1, -3 * pi / 4}, {-191, 0, -pi / 2},
      {0, -152, pi},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Atan2(c.y, c.x), c.radians) << c.y << ", " << c.x;
  }
}

}  // namespace
}  // namespace core
