/*
 * Converts between UTF-8 and UTF-16 and trims Unicode white space. Each conversion calls the
 * system twice, first to learn the size and then to fill a string of that size.
 */
#include "win32/text.h"

#include <windows.h>

#include <climits>

namespace win32 {

// Both conversions run without the flag that refuses ill-formed input, so that the system puts
// U+FFFD in its place, as it has done since Windows Vista.
std::wstring ToUtf16(std::string_view text) {
  // The system call takes an int length and fails on zero, so empty and oversized texts both give
  // an empty result.
  if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) return {};
  const int length = static_cast<int>(text.size());
  // With an explicit length no terminator is expected or counted, and embedded NULs are converted
  // like other characters.
  const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
  if (units <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), length, wide.data(), units);
  return wide;
}

std::string ToUtf8(std::wstring_view text) {
  if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX)) return {};
  const int length = static_cast<int>(text.size());
  // For CP_UTF8 the last two arguments, the default character and its flag, must be null.
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, narrow.data(), bytes, nullptr, nullptr);
  return narrow;
}

bool IsWhiteSpace(wchar_t unit) {
  switch (unit) {
    case 0x0085:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
      return true;
    default:
      return (unit >= 0x0009 && unit <= 0x000D) || unit == 0x0020 ||
             (unit >= 0x2000 && unit <= 0x200A);
  }
}

// The result points into the caller's text and must not outlive it.
std::wstring_view Trimmed(std::wstring_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace win32
