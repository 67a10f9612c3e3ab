// Property: for every finite double, the text that RealToText writes reads back with TextToReal
// to a value that RealToText writes as the same text. Every text holds ASCII digits, "-" and "E"
// and at most one whole separator, however many bytes it has. Extended values must never crash
// it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/text.h"
#include "fuzz/fuzz_separators.h"

namespace {

// The longest text, less its separator: sign, 15 digits, "E", exponent sign and four exponent
// digits.
constexpr std::size_t kLongestTextWithoutSeparator = 22;

// A finite value's text: the separator at most once, and otherwise only digits, "-" and "E";
// within the length limit.
void CheckShape(std::string_view text) {
  const std::string separator = core::DecimalSeparatorText();
  std::string rest(text);
  if (const std::size_t at = rest.find(separator); at != std::string::npos) {
    rest.erase(at, separator.size());
  }
  if (rest.empty() || rest.size() > kLongestTextWithoutSeparator) __builtin_trap();
  if (rest.find_first_not_of("0123456789-E") != std::string::npos) __builtin_trap();
}

void CheckDouble(double value) {
  const std::string text = core::RealToText(value);
  if (!std::isfinite(value)) {
    if (text != "NAN" && text != "INF" && text != "-INF") __builtin_trap();
    return;
  }
  CheckShape(text);
  try {
    if (core::RealToText(core::TextToReal(text)) != text) __builtin_trap();
  } catch (const core::Failure&) {
    __builtin_trap();
  }
}

void CheckExtended(const std::uint8_t* bytes) {
  long double value = 0;
  std::memcpy(&value, bytes, 10);
  const std::string text = core::RealToText(value);
  if (text != "NAN" && text != "INF" && text != "-INF") CheckShape(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  core::SetDecimalSeparator(size > sizeof(double) ? FuzzSeparator(data[sizeof(double)]) : U'.');
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  CheckDouble(value);
  if (size >= 10) CheckExtended(data);
  return 0;
}
