#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/text.h"
#include "tests/core/decimal_separator_guard.h"

namespace core {
namespace {

struct TextCase {
  long double value;
  std::string text;
};

void ExpectTexts(const TextCase* begin, const TextCase* end) {
  for (const TextCase* c = begin; c != end; ++c) {
    EXPECT_EQ(RealToText(c->value), c->text) << static_cast<double>(c->value);
  }
}

TEST(RealToText, WritesFifteenSignificantDigits) {
  DecimalSeparatorGuard separator('.');
  const TextCase cases[] = {
      {45, "45"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {100.0 / 3, "33.3333333333333"},
      {std::sqrt(2.0), "1.4142135623731"},
      {57.29577951308232, "57.2957795130823"},
      {22.499999999999996, "22.5"},
      {12345678901234.25, "12345678901234.3"},
      {-2.5, "-2.5"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {0.000015, "1.5E-5"},
      {123456789012345, "123456789012345"},
      {999999999999999.9, "1E15"},
      {1E15, "1E15"},
      {12345678901234567, "1.23456789012346E16"},
      {-0.0, "0"},
      {0.0, "0"},
      {90, "90"},
      {244.10038918445008, "244.10038918445"},
      {100000000000000, "100000000000000"},
      {0.001, "0.001"},
      {-1E-5, "-1E-5"},
      {1.5E300, "1.5E300"},
      {4.9406564584124654E-324, "4.94065645841247E-324"},
      {-1.25E-7L, "-1.25E-7"},
      // Rounding to 18 digits first carries ...4999|6 up to ...5000, which then rounds up.
      {1.0000000000000049996L, "1.00000000000001"},
      {1E999L, "1E999"},
  };
  ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(RealToText, WritesInfinityAndNaNInCapitals) {
  const TextCase cases[] = {
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
  };
  ExpectTexts(std::begin(cases), std::end(cases));
}

TEST(RealToText, UsesTheDecimalSeparator) {
  const struct {
    char32_t separator;
    TextCase cases[5];
  } separators[] = {
      {U',',
       {{0.3, "0,3"},
        {0.000015, "1,5E-5"},
        {-2.5, "-2,5"},
        {45, "45"},
        {244.10038918445008, "244,10038918445"}}},
      // U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8.
      {U'\u066B',
       {{0.3, "0\u066B3"},
        {0.000015, "1\u066B5E-5"},
        {-2.5, "-2\u066B5"},
        {45, "45"},
        {244.10038918445008, "244\u066B10038918445"}}},
      // A three-byte separator with the longest text: 15 digits and a four-digit exponent.
      {U'\u2396',
       {{0.3, "0\u23963"},
        {-1.23456789012346E-300, "-1\u239623456789012346E-300"},
        {-2.5, "-2\u23965"},
        {1E15, "1E15"},
        {1.0 / 3, "0\u2396333333333333333"}}},
  };
  for (const auto& s : separators) {
    const DecimalSeparatorGuard guard(s.separator);
    ExpectTexts(std::begin(s.cases), std::end(s.cases));
  }
}

TEST(IntegerToText, WritesPlainDecimalDigits) {
  const struct {
    std::int64_t value;
    std::string text;
  } cases[] = {
      {0, "0"},
      {42, "42"},
      {-42, "-42"},
      {INT32_MIN, "-2147483648"},
      {INT64_MAX, "9223372036854775807"},
      {INT64_MIN, "-9223372036854775808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IntegerToText(c.value), c.text);
  }
}

}  // namespace
}  // namespace core
