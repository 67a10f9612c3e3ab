#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/text.h"

namespace core {
namespace {

// Exponent digits stop being read once the exponent reaches this; later digits are left unread.
constexpr std::int64_t kExponentCap = 500;
// Powers of ten up to this are exact in extended precision.
constexpr std::int64_t kLargestExactPowerOfTen = 27;

bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

long double PowerOfTen(std::int64_t exponent) {
  if (exponent <= kLargestExactPowerOfTen) {
    long double power = 1.0L;
    for (std::int64_t i = 0; i < exponent; ++i) {
      power *= 10.0L;
    }
    return power;
  }
  return std::pow(10.0L, static_cast<long double>(exponent));
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  [[nodiscard]] bool AtEnd() const { return position_ == text_.size(); }
  [[nodiscard]] bool Peek(char c) const { return !AtEnd() && text_[position_] == c; }
  [[nodiscard]] bool PeekDigit() const { return !AtEnd() && IsDecimalDigit(text_[position_]); }
  [[nodiscard]] int TakeDigit() { return text_[position_++] - '0'; }

  bool Skip(char c) {
    if (!Peek(c)) return false;
    ++position_;
    return true;
  }
  // Skips `word` when the text continues with all of its bytes.
  bool Skip(std::string_view word) {
    if (!text_.substr(position_).starts_with(word)) return false;
    position_ += word.size();
    return true;
  }
  void SkipBlanks() {
    while (Skip(' ')) {
    }
  }
  // Reads an optional "+" or "-"; true when it was "-".
  bool ReadNegativeSign() {
    if (Skip('-')) return true;
    Skip('+');
    return false;
  }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace

// Extended-precision reading: the digits are accumulated as one integer m, then scaled once by the
// power of ten that the fraction digits and the exponent give. Infinities and NaNs that arise here
// are never returned: they reject the text.
long double TextToReal(std::string_view text) {
  const std::string separator = DecimalSeparatorText();
  Reader reader(text);
  reader.SkipBlanks();
  const bool negative = reader.ReadNegativeSign();

  long double mantissa = 0.0L;
  bool read_number = false;
  while (reader.PeekDigit()) {
    mantissa = 10.0L * mantissa + reader.TakeDigit();
    read_number = true;
  }
  std::int64_t fraction_digits = 0;
  if (reader.Skip(separator)) {
    read_number = true;
    while (reader.PeekDigit()) {
      mantissa = 10.0L * mantissa + reader.TakeDigit();
      ++fraction_digits;
    }
  }
  if (!read_number) {
    throw Failure::TextToReal(text);
  }

  std::int64_t exponent = 0;
  if (reader.Skip('E') || reader.Skip('e')) {
    const bool negative_exponent = reader.ReadNegativeSign();
    while (exponent < kExponentCap && reader.PeekDigit()) {
      exponent = 10 * exponent + reader.TakeDigit();
    }
    if (negative_exponent) exponent = -exponent;
  }
  reader.SkipBlanks();
  if (!reader.AtEnd()) {
    throw Failure::TextToReal(text);
  }

  const std::int64_t scale = exponent - fraction_digits;
  long double value = mantissa;
  if (scale != 0) {
    const long double power = PowerOfTen(scale > 0 ? scale : -scale);
    if (std::isinf(power)) {
      throw Failure::TextToReal(text);
    }
    value = scale > 0 ? mantissa * power : mantissa / power;
  }
  if (!std::isfinite(value)) {
    throw Failure::TextToReal(text);
  }
  return negative ? -value : value;
}

}  // namespace core
