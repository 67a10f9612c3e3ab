#pragma once

#include <string>

namespace win32 {

// An error message of the core's, its Japanese phrases in the program's language.
[[nodiscard]] std::string TranslatedFailure(std::string text);

}  // namespace win32
