#pragma once

#include <string>
#include <string_view>

#include "core/language.h"

// The program's texts are written in Japanese; English comes from a table built into the program
// from the translation source (i18n/vantor_en.ts), which one switch of language turns on or off.
namespace i18n {

// Every text asked for afterwards is in `language`.
void UseLanguage(core::Language language);
[[nodiscard]] core::Language CurrentLanguage();
// `source` (UTF-8, Japanese) in the current language; `source` itself where the table has none.
[[nodiscard]] std::string Translate(std::string_view context, std::string_view source);

}  // namespace i18n
