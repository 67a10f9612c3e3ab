#include <langinfo.h>
#include <locale.h>

#include "platform/services.h"

namespace platform {

// Builds a private locale object from the environment (LC_ALL, LC_NUMERIC, LANG) instead of calling
// setlocale, which would switch the whole process's C library number formatting.
char ReadLocaleDecimalSeparator() {
  locale_t user_numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
  if (user_numeric == static_cast<locale_t>(nullptr)) return '.';
  char separator = '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, user_numeric);
  if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') separator = radix[0];
  freelocale(user_numeric);
  return separator;
}

}  // namespace platform
