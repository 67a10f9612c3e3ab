// Property: TextToReal either returns a finite value or fails with the text-to-real failure that
// quotes the whole text. An accepted text holds nothing but blanks, signs, digits, exponent letters
// and at most one whole separator, of however many bytes; one that the C library also reads in
// full reads to the same value, up to the rounding of the digit accumulation.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/failure.h"
#include "core/text.h"
#include "fuzz/fuzz_separators.h"

namespace {

// An accepted text holds the separator at most once; the C library reads it as ".".
void CompareWithTheCLibrary(std::string text, const std::string& separator, long double value) {
  if (const std::size_t at = text.find(separator); at != std::string::npos) {
    text.replace(at, separator.size(), ".");
  }
  if (text.find_first_not_of(" +-.0123456789Ee") != std::string::npos) __builtin_trap();
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos || text.find('\0') != std::string::npos) return;
  char* end = nullptr;
  errno = 0;
  const long double expected = std::strtold(text.c_str() + start, &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(expected)) return;
  const long double magnitude = std::fabs(expected);
  if (magnitude != 0 && (magnitude < 1E-4900L || magnitude > 1E4900L)) return;
  if (std::fabs(value - expected) > 1E-12L * magnitude) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  core::SetDecimalSeparator(FuzzSeparator(data[0]));
  const std::string separator = core::DecimalSeparatorText();
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    const long double value = core::TextToReal(text);
    if (!std::isfinite(value)) __builtin_trap();
    CompareWithTheCLibrary(std::string(text), separator, value);
  } catch (const core::Failure& failure) {
    const std::string expected = "'" + std::string(text) + "' は浮動小数点数ではありません";
    if (failure.kind() != core::FailureKind::TextToReal || failure.message() != expected) {
      __builtin_trap();
    }
  }
  return 0;
}
