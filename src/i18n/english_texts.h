#pragma once

#include <optional>
#include <string_view>

// The program's texts are written in Japanese. Their English translations are those of
// src/i18n/vantor_en.ts, made into a table when the program is built, so that a build without Qt
// shows the same English as Qt's translator would from the same file.
namespace i18n {

// The English for `source` (UTF-8, as the program writes it) in `context`, or nullopt when the
// .ts has none for it (not there, or its translation unfinished, vanished or empty): the program
// then shows `source` as it is.
[[nodiscard]] std::optional<std::string_view> EnglishText(std::string_view context,
                                                          std::string_view source) noexcept;

}  // namespace i18n
