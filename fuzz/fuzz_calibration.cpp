// Property: the calibration's checks of a known length and a unit name, as the calibration dialog
// and --scale use them. The first input byte chooses the decimal separator; the rest is the length
// text, then, after the first zero byte, the unit name.
// - ParsePositiveAmount accepts exactly the digits with at most one separator or ".", and reads
//   them to the value the C library reads, which must be positive and finite.
// - IsValidUnitName accepts a well-formed UTF-8 name exactly when it has 1 to kMaxUnitLength
//   characters and no ASCII blank or control; whatever it accepts has no ASCII blank or control.
// - ParseScaleOption splits a text into a length and a unit name that pass those two checks, and
//   reads a length followed by a unit name that pass them, unless the name starts like a number.
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "units/length_scale.h"
#include "core/text.h"
#include "fuzz/fuzz_separators.h"
#include "fuzz/fuzz_utf8.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsAsciiBlankOrControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7F;
}

// The amount as the C library reads it, once the one separator, if any, is a "."; nullopt when
// `text` is not digits with at most one separator or ".". `out_of_range` tells when the C library
// found the value too large or too small for a double.
std::optional<double> ReferenceAmount(std::string text, const std::string& separator,
                                      bool& out_of_range) {
  std::size_t marks = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, at + 1)) {
    text.replace(at, separator.size(), ".");
  }
  bool digit_seen = false;
  for (const char c : text) {
    if (c == '.') {
      ++marks;
    } else if (IsDigit(c)) {
      digit_seen = true;
    } else {
      return std::nullopt;
    }
  }
  if (marks > 1 || !digit_seen) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(text.c_str(), &end);
  out_of_range = errno == ERANGE;
  if (*end != '\0') __builtin_trap();
  return value;
}

void CheckAmount(std::string_view text, const std::string& separator) {
  const std::optional<double> amount = units::ParsePositiveAmount(text, separator);
  if (amount && (!(*amount > 0) || !std::isfinite(*amount))) __builtin_trap();
  bool out_of_range = false;
  const std::optional<double> expected =
      ReferenceAmount(std::string(text), separator, out_of_range);
  if (amount && (!expected || *amount != *expected)) __builtin_trap();
  // A value beyond a double's range either way may be refused; any other is read exactly when it
  // is positive and finite.
  const bool acceptable = expected && *expected > 0 && std::isfinite(*expected);
  if (!amount && acceptable && !out_of_range) __builtin_trap();
}

void CheckUnitName(std::string_view unit) {
  const bool valid = units::IsValidUnitName(unit);
  bool blank_or_control = false;
  for (const char c : unit) blank_or_control = blank_or_control || IsAsciiBlankOrControl(c);
  if (valid && blank_or_control) __builtin_trap();
  if (const std::optional<std::size_t> characters = Utf8Characters(unit)) {
    const bool expected =
        !blank_or_control && *characters >= 1 && *characters <= units::kMaxUnitLength;
    if (valid != expected) __builtin_trap();
  }
}

// The number part of --scale ends at the first byte that is no digit, "." or whole separator.
bool StartsNumberPart(std::string_view unit, const std::string& separator) {
  return !unit.empty() &&
         (IsDigit(unit.front()) || unit.front() == '.' || unit.starts_with(separator));
}

void CheckScaleOption(std::string_view amount_text, std::string_view unit,
                      const std::string& separator) {
  const std::string text = std::string(amount_text) + std::string(unit);
  const std::optional<units::LengthScale> scale = units::ParseScaleOption(text, separator);
  if (scale) {
    // The text splits into a length and a unit name that pass the two checks.
    if (!std::string_view(text).ends_with(scale->unit) ||
        StartsNumberPart(scale->unit, separator) || !units::IsValidUnitName(scale->unit)) {
      __builtin_trap();
    }
    const std::optional<double> amount = units::ParsePositiveAmount(
        std::string_view(text).substr(0, text.size() - scale->unit.size()), separator);
    if (!amount || *scale != units::UniformScale(scale->unit, *amount, 1.0)) __builtin_trap();
  }
  const std::optional<double> amount = units::ParsePositiveAmount(amount_text, separator);
  if (amount && units::IsValidUnitName(unit) && !StartsNumberPart(unit, separator)) {
    if (!scale || *scale != units::UniformScale(std::string(unit), *amount, 1.0)) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  core::SetDecimalSeparator(FuzzSeparator(data[0]));
  const std::string separator = core::DecimalSeparatorText();
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t split = rest.find('\0');
  const std::string_view amount_text = rest.substr(0, split);
  const std::string_view unit =
      split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);
  CheckAmount(amount_text, separator);
  CheckUnitName(unit);
  CheckScaleOption(amount_text, unit, separator);
  return 0;
}
