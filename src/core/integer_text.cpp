#include <array>
#include <charconv>

#include "core/text.h"

namespace core {
namespace {

constexpr std::uint64_t kLargestHexPattern = 0xFFFFFFFFu;
// The magnitude of the most negative 32-bit value; the largest decimal magnitude accepted.
constexpr std::uint64_t kLargestDecimalMagnitude = 2147483648u;

bool IsDecimalDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Length of a hexadecimal prefix ("$", "x", "X", "0x", "0X") at the start of text, 0 if none.
std::size_t HexPrefixLength(std::string_view text) {
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
  if (text.starts_with("0x") || text.starts_with("0X")) return 2;
  return 0;
}

}  // namespace

std::string IntegerToText(std::int64_t value) {
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::int32_t TextToInteger(std::string_view text, std::int32_t deflt) {
  std::size_t position = text.find_first_not_of(' ');
  if (position == std::string_view::npos) {
    return deflt;
  }
  text.remove_prefix(position);

  bool negative = false;
  if (text.starts_with('+') || text.starts_with('-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }

  const std::size_t prefix = HexPrefixLength(text);
  if (prefix > 0) {
    text.remove_prefix(prefix);
    if (text.empty()) {
      return deflt;
    }
    std::uint64_t pattern = 0;
    for (const char c : text) {
      const int digit = HexDigitValue(c);
      if (digit < 0) {
        return deflt;
      }
      pattern = pattern * 16 + static_cast<std::uint64_t>(digit);
      if (pattern > kLargestHexPattern) {
        return deflt;
      }
    }
    // The 32-bit pattern is a two's-complement value; negating it wraps at the ends of the range.
    const auto bits = static_cast<std::uint32_t>(pattern);
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
  }

  if (text.empty()) {
    return deflt;
  }
  std::uint64_t magnitude = 0;
  for (const char c : text) {
    if (!IsDecimalDigit(c)) {
      return deflt;
    }
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
    if (magnitude > kLargestDecimalMagnitude) {
      return deflt;
    }
  }
  if (negative) {
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
  }
  if (magnitude > static_cast<std::uint64_t>(INT32_MAX)) {
    return deflt;
  }
  return static_cast<std::int32_t>(magnitude);
}

}  // namespace core
