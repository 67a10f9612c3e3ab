#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/text.h"

namespace core {
namespace {

constexpr int kShownDigits = 15;
constexpr int kRoundedDigits = 18;

// The magnitude as 0.d1d2...dn x 10^exponent with 1 <= n <= 15, d1 != 0 and dn != 0.
struct DecimalDigits {
  std::array<char, kRoundedDigits> digits{};
  int count = 0;
  int exponent = 0;
};

// Rounds the magnitude to 18 significant digits to nearest, then to 15 by the 16th digit alone, so
// a tie at the 16th digit goes away from zero.
DecimalDigits ToShownDigits(long double magnitude) {
  // "d.ddddddddddddddddde±x": 18 significant digits in scientific form.
  std::array<char, 64> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, kRoundedDigits - 1);
  DecimalDigits decimal;
  int written = 0;
  const char* cursor = buffer.data();
  for (; cursor != result.ptr && *cursor != 'e'; ++cursor) {
    if (*cursor >= '0' && *cursor <= '9' && written < kRoundedDigits) {
      decimal.digits[written++] = *cursor;
    }
  }
  // The digits stand for d.ddd x 10^e, which is 0.dddd x 10^(e + 1).
  decimal.exponent = std::atoi(cursor + 1) + 1;

  if (decimal.digits[kShownDigits] >= '5') {
    int position = kShownDigits - 1;
    while (position >= 0 && decimal.digits[position] == '9') {
      decimal.digits[position--] = '0';
    }
    if (position < 0) {
      decimal.digits[0] = '1';
      ++decimal.exponent;
    } else {
      ++decimal.digits[position];
    }
  }
  decimal.count = kShownDigits;
  while (decimal.count > 1 && decimal.digits[decimal.count - 1] == '0') {
    --decimal.count;
  }
  return decimal;
}

void AppendExponent(std::string& text, int exponent) {
  std::array<char, 16> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), exponent);
  text.append(buffer.data(), result.ptr);
}

}  // namespace

std::string RealToText(long double value) {
  if (value == 0.0L) {
    return "0";
  }
  if (std::isnan(value)) {
    return "NAN";
  }
  if (std::isinf(value)) {
    return value < 0.0L ? "-INF" : "INF";
  }
  const DecimalDigits decimal = ToShownDigits(std::fabs(value));
  const std::string separator = DecimalSeparatorText();
  const int n = decimal.count;
  const int e = decimal.exponent;
  const char* digits = decimal.digits.data();

  std::string text;
  if (value < 0.0L) {
    text += '-';
  }
  if (e > 15 || e < -3) {
    text += digits[0];
    if (n > 1) {
      text += separator;
      text.append(digits + 1, n - 1);
    }
    text += 'E';
    AppendExponent(text, e - 1);
  } else if (e <= 0) {
    text += '0';
    text += separator;
    text.append(-e, '0');
    text.append(digits, n);
  } else {
    text.append(digits, std::min(n, e));
    if (n < e) {
      text.append(e - n, '0');
    } else if (n > e) {
      text += separator;
      text.append(digits + e, n - e);
    }
  }
  return text;
}

}  // namespace core
