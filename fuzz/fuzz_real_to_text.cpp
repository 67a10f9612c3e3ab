// Property: for every finite double, the text that RealToText writes reads back with TextToReal
// to a value that RealToText writes as the same text. Extended values must never crash it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/failure.h"
#include "core/text.h"

namespace {

// The longest text: sign, 15 digits, separator, "E", exponent sign and four exponent digits.
constexpr std::size_t kLongestText = 23;

void CheckDouble(double value) {
  const std::string text = core::RealToText(value);
  if (text.empty() || text.size() > kLongestText) __builtin_trap();
  if (!std::isfinite(value)) {
    if (text != "NAN" && text != "INF" && text != "-INF") __builtin_trap();
    return;
  }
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
  if (text.empty() || text.size() > kLongestText) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return 0;
  core::SetDecimalSeparator(size > sizeof(double) && (data[sizeof(double)] & 1) ? ',' : '.');
  double value = 0;
  std::memcpy(&value, data, sizeof value);
  CheckDouble(value);
  if (size >= 10) CheckExtended(data);
  return 0;
}
