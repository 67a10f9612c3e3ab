#include "qt/services/locale_decimal_separator.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <optional>
#include <string>

namespace qt {
namespace {

// The one Unicode character that `text`, written in `charset`, holds; nullopt when the text is
// empty, longer than one character or cannot be converted.
std::optional<char32_t> SingleCharacter(std::string text, const char* charset) {
  if (text.empty()) return std::nullopt;
  const iconv_t converter = iconv_open("UTF-32LE", charset);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // Room for two characters: a second one is enough to tell that the text is too long.
  std::array<unsigned char, 8> utf32{};
  char* in = text.data();
  std::size_t in_left = text.size();
  char* out = reinterpret_cast<char*>(utf32.data());
  std::size_t out_left = utf32.size();
  const std::size_t result = iconv(converter, &in, &in_left, &out, &out_left);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1) || in_left != 0 || out_left != utf32.size() - 4) {
    return std::nullopt;
  }
  char32_t character = 0;
  for (std::size_t i = 4; i-- > 0;) character = character << 8 | utf32[i];
  return character;
}

}  // namespace

// Builds a private locale object from the environment (LC_ALL, LC_NUMERIC, LANG) instead of calling
// setlocale, which would switch the whole process's C library number formatting. The symbol is
// written in the character set that the numeric category was compiled for, which need not be
// that of LC_CTYPE.
char32_t ReadLocaleDecimalSeparator() {
  locale_t user_numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (user_numeric == static_cast<locale_t>(nullptr)) return U'.';
  const char* radix = nl_langinfo_l(RADIXCHAR, user_numeric);
  const char* charset = nl_langinfo_l(_NL_NUMERIC_CODESET, user_numeric);
  std::optional<char32_t> separator;
  if (radix != nullptr && charset != nullptr) separator = SingleCharacter(radix, charset);
  freelocale(user_numeric);
  return separator.value_or(U'.');
}

}  // namespace qt
