#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// General format with 15 significant digits, using DecimalSeparatorText(). Never fails.
[[nodiscard]] std::string RealToText(long double value);
// Plain decimal digits with a leading "-" when negative. Never fails.
[[nodiscard]] std::string IntegerToText(std::int64_t value);
// Blanks, optional sign, decimal or hexadecimal ($, x, X, 0x, 0X) number, end of text; any other
// text gives deflt. Never fails.
[[nodiscard]] std::int32_t TextToInteger(std::string_view text, std::int32_t deflt);
// Reads blanks, an optional sign, digits with at most one DecimalSeparatorText(), an optional
// exponent
// ("E" or "e", sign, digits read until the exponent reaches 500) and trailing blanks; the value is
// always finite. Any other text, or a value beyond the extended range, fails with
// Failure::TextToReal quoting the whole text.
[[nodiscard]] long double TextToReal(std::string_view text);

// The process-wide decimal separator: one Unicode character, "." until set.
[[nodiscard]] char32_t DecimalSeparator() noexcept;
// A value that is no Unicode scalar value (a surrogate, or beyond U+10FFFF) sets ".".
void SetDecimalSeparator(char32_t separator) noexcept;
// The separator as the texts hold it: its one to four UTF-8 bytes.
[[nodiscard]] std::string DecimalSeparatorText();

}  // namespace core
