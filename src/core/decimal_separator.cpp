/*
 * Keeps the process-wide decimal separator in one atomic code point and encodes it as UTF-8 on
 * request. The setter replaces anything that is not a scalar value, so the encoder needs no range
 * check of its own.
 */
#include <atomic>

#include "core/text.h"

namespace core {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;

// Relaxed ordering is enough because no other data is published along with this value.
std::atomic<char32_t> decimal_separator{U'.'};

bool IsScalarValue(char32_t c) {
  return c <= kLastCodePoint && (c < kFirstSurrogate || c > kLastSurrogate);
}

std::string ToUtf8(char32_t c) {
  std::string bytes;
  if (c < 0x80) {
    bytes += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+066B splits into 0x19 and 0x2B and becomes the bytes D9 AB.
    bytes += static_cast<char>(0xC0 | (c >> 6));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    bytes += static_cast<char>(0xE0 | (c >> 12));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (c >> 18));
    bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (c & 0x3F));
  }
  return bytes;
}

}  // namespace

char32_t DecimalSeparator() noexcept {
  return decimal_separator.load(std::memory_order_relaxed);
}

void SetDecimalSeparator(char32_t separator) noexcept {
  decimal_separator.store(IsScalarValue(separator) ? separator : U'.', std::memory_order_relaxed);
}

std::string DecimalSeparatorText() {
  return ToUtf8(DecimalSeparator());
}

}  // namespace core
