#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/failure.h"
#include "core/numeric.h"
#include "core/text.h"
#include "tests/core/decimal_separator_guard.h"

namespace core {
namespace {

struct ReadCase {
  std::string text;
  long double value;
};

void ExpectReads(const ReadCase* begin, const ReadCase* end) {
  for (const ReadCase* c = begin; c != end; ++c) {
    EXPECT_EQ(TextToReal(c->text), c->value) << '"' << c->text << '"';
  }
}

void ExpectRejected(const std::string& text) {
  try {
    const long double value = TextToReal(text);
    ADD_FAILURE() << '"' << text << "\" read as " << static_cast<double>(value);
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.kind(), FailureKind::TextToReal);
    EXPECT_EQ(failure.message(), "'" + text + "' は浮動小数点数ではありません");
  }
}

TEST(TextToReal, ReadsDecimalNumbers) {
  DecimalSeparatorGuard separator('.');
  const ReadCase cases[] = {
      {" -1E-5 ", -1E-5L},
      {".", 0},
      {"1E", 1},
      {"22.5", 22.5L},
      {"  12  ", 12},
      {"+.5", 0.5L},
      {"5.", 5},
      {"1e+3", 1000},
      {"1E-", 1},
      {"0.0001", 1E-4L},
      {"33.3333333333333", 33.3333333333333L},
      {"1.23456789012346E16", 1.23456789012346E16L},
      {"1E27", 1E27L},
      {"1E00000000000000000000007", 1E7L},
      {"0E-600", 0},
  };
  ExpectReads(std::begin(cases), std::end(cases));
  EXPECT_TRUE(std::signbit(TextToReal("-0")));
  // Exponent digits are read until the exponent reaches 500; the value may exceed a double.
  EXPECT_EQ(RealToText(TextToReal("1E999")), "1E999");
}

TEST(TextToReal, RejectsEverythingElseWithTheWholeText) {
  DecimalSeparatorGuard separator('.');
  const std::string cases[] = {
      "1,5", "",    " ",      "-",      "+",       "E5",    "1.2.3", "1 2", "--1", "\t1",
      "1x",  "0x1", "1E5000", "1E4933", "1e-5000", "1E+-5", "1E5.",  "INF", "NAN",
  };
  for (const std::string& text : cases) {
    ExpectRejected(text);
  }
}

TEST(TextToReal, UsesTheDecimalSeparator) {
  DecimalSeparatorGuard separator(',');
  const ReadCase cases[] = {{"1,5", 1.5L}, {"0,3", 0.3L}, {"1,5E-5", 1.5E-5L}};
  ExpectReads(std::begin(cases), std::end(cases));
  ExpectRejected("1.5");
}

TEST(TextToReal, ReadsASeparatorOfSeveralBytesAsOneCharacter) {
  // U+066B ARABIC DECIMAL SEPARATOR: the bytes D9 AB.
  DecimalSeparatorGuard separator(U'\u066B');
  const ReadCase cases[] = {
      {"1\u066B5", 1.5L},
      {"22\u066B5", 22.5L},
      {" -1\u066B5E-5 ", -1.5E-5L},
      {"\u066B", 0},
      {"\u066B5", 0.5L},
      {"5\u066B", 5},
      {"290\u066B253305543482", 290.253305543482L},
  };
  ExpectReads(std::begin(cases), std::end(cases));
  // A point or a comma is no separator now, and neither is half of the separator's bytes.
  const std::string rejected[] = {
      "1.5",
      ".",
      "1,5",
      "1\u066B2\u066B3",
      "\u066B\u066B",
      "1\xD9",
      "1\xD9"
      "5",
      "1\xAB"
      "5",
      "\xD9",
  };
  for (const std::string& text : rejected) {
    ExpectRejected(text);
  }
}

TEST(TextToReal, ReadsBackEveryTextThatRealToTextWrites) {
  const double values[] = {45,        0.1 + 0.2,
                           1.0 / 3,   2.0 / 3,
                           100.0 / 3, 57.29577951308232,
                           22.5,      -2.5,
                           0.00001,   0.000015,
                           1E15,      12345678901234567.0,
                           1E300,     5E-324,
                           -1E-300,   1.7976931348623157E308};
  for (const char32_t separator : {U'.', U',', U'\u066B', U'\u2396'}) {
    DecimalSeparatorGuard guard(separator);
    for (const double value : values) {
      const std::string text = RealToText(value);
      EXPECT_EQ(RealToText(TextToReal(text)), text);
    }
  }
}

TEST(TextToReal, RoundedAngleComesFromTheShownText) {
  // An angle shown as 22.5 rounds to 22, and its complement 337.5 to 338.
  const long double shown = TextToReal(RealToText(22.499999999999996));
  EXPECT_EQ(RoundToInteger(shown), 22);
  EXPECT_EQ(RoundToInteger(360 - shown), 338);
}

}  // namespace
}  // namespace core
