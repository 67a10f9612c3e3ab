#pragma once

namespace win32 {

// The decimal symbol of the user's regional settings, one Unicode character: "." when it cannot be
// read or is longer than one character.
[[nodiscard]] char32_t ReadLocaleDecimalSeparator();

}  // namespace win32
