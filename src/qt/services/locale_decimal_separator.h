#pragma once

namespace qt {

// The decimal separator of the user's locale, one Unicode character: "." when it cannot be read or
// is longer than one character.
[[nodiscard]] char32_t ReadLocaleDecimalSeparator();

}  // namespace qt
