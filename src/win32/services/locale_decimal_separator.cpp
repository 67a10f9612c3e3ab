#include "win32/services/locale_decimal_separator.h"

#include <windows.h>

#include <array>

namespace win32 {

// The symbol may be up to three UTF-16 units and the terminator; a character beyond U+FFFF takes
// two of them.
char32_t ReadLocaleDecimalSeparator() {
  std::array<wchar_t, 8> symbol{};
  const int written = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol.data(),
                                      static_cast<int>(symbol.size()));
  if (written == 2) {
    const wchar_t unit = symbol[0];
    if (unit == 0 || (unit >= 0xD800 && unit <= 0xDFFF)) return U'.';
    return static_cast<char32_t>(unit);
  }
  if (written == 3) {
    const char32_t high = symbol[0];
    const char32_t low = symbol[1];
    if (high >= 0xD800 && high <= 0xDBFF && low >= 0xDC00 && low <= 0xDFFF) {
      return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
    }
  }
  return U'.';
}

}  // namespace win32
