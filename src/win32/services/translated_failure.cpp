#include "win32/services/translated_failure.h"

#include <array>
#include <string_view>

#include "i18n/translate.h"

namespace win32 {

// The phrases the core builds its messages from; each is looked up in the "Failure" context of the
// translations, as on every platform.
std::string TranslatedFailure(std::string text) {
  static constexpr std::array<std::string_view, 9> kPhrases = {
      "不正な浮動小数点数演算命令",
      "0 による浮動小数点数除算",
      "浮動小数点数のオーバーフロー",
      "ゼロによる除算",
      " 型から ",
      " 型へのバリアント型変換でのオーバーフローエラー",
      "' は浮動小数点数ではありません",
      "アサートの? (",
      " 行)",
  };
  for (const std::string_view phrase : kPhrases) {
    const std::string translated = i18n::Translate("Failure", phrase);
    if (translated == phrase) continue;
    for (std::size_t at = text.find(phrase); at != std::string::npos;
         at = text.find(phrase, at + translated.size())) {
      text.replace(at, phrase.size(), translated);
    }
  }
  return text;
}

}  // namespace win32
