// Property: TextToInteger returns its default for every text it does not accept, and for an
// accepted text exactly the value that an independent reading of the accepted forms gives.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/text.h"

namespace {

// An empty text passes, since no character fails the predicate; both readers therefore test for
// empty digits first.
bool AllOf(std::string_view text, bool (*predicate)(char)) {
  for (const char c : text) {
    if (!predicate(c)) return false;
  }
  return true;
}

// Compares against ASCII directly, so neither the locale nor a negative char from a byte above
// 0x7F affects the result.
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The last digit stays even when it is zero: "000" becomes "0", so from_chars still has a digit to
// read.
std::string_view WithoutLeadingZeros(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}

// The digits are a 32-bit pattern read as two's complement, then negated if signed: "FFFFFFFF"
// gives -1 and "-FFFFFFFF" gives 1.
std::optional<std::int32_t> ReadHexadecimal(std::string_view digits, bool negative) {
  if (digits.empty() || !AllOf(digits, IsHexDigit)) return std::nullopt;
  digits = WithoutLeadingZeros(digits);
  // Counted after stripping zeros, so "0000000001" is accepted while "100000000" is not; eight
  // digits always fit the pattern.
  if (digits.size() > 8) return std::nullopt;
  std::uint32_t pattern = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), pattern, 16);
  // Held in 64 bits so that negating the pattern 80000000 gives 2147483648 without overflow; the
  // cast below wraps it back to -2147483648.
  const std::int64_t value = static_cast<std::int32_t>(pattern);
  // Reduce modulo 2^32 into the signed range: the wrap at the ends of the range.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(negative ? -value : value));
}

std::optional<std::int32_t> ReadDecimal(std::string_view digits, bool negative) {
  if (digits.empty() || !AllOf(digits, IsDigit)) return std::nullopt;
  digits = WithoutLeadingZeros(digits);
  // Ten digits reach at most 9999999999, which fits in 64 bits, so from_chars cannot overflow.
  if (digits.size() > 10) return std::nullopt;
  std::int64_t magnitude = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  // The sign is applied before the range check: "-2147483648" is accepted and "2147483648" is not.
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// Blanks are skipped only before the sign, and one sign is taken; in "- 5" the remaining blank
// fails the digit check.
std::optional<std::int32_t> Reference(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A bare prefix leaves no digits and is rejected, without falling back to decimal.
  for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
    if (text.starts_with(prefix)) return ReadHexadecimal(text.substr(prefix.size()), negative);
  }
  return ReadDecimal(text, negative);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Two different defaults tell a rejected text from one whose value happens to equal a default:
  // "10" gives 10 twice, a rejected text gives 10 and -7.
  constexpr std::int32_t kFirstDefault = 10;
  constexpr std::int32_t kSecondDefault = -7;
  const std::int32_t first = core::TextToInteger(text, kFirstDefault);
  const std::int32_t second = core::TextToInteger(text, kSecondDefault);
  const bool accepted = first == second;
  if (!accepted && (first != kFirstDefault || second != kSecondDefault)) __builtin_trap();

  const std::optional<std::int32_t> expected = Reference(text);
  // Must precede the value check, which dereferences the optional.
  if (accepted != expected.has_value()) __builtin_trap();
  if (accepted && first != *expected) __builtin_trap();
  return 0;
}
