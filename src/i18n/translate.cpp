/*
 * Looks texts up in the built-in English table while one program-wide setting says English, and
 * otherwise hands back the source text.
 */
#include "i18n/translate.h"

#include "i18n/english_texts.h"

namespace i18n {
namespace {

core::Language current = core::Language::Japanese;

}  // namespace

void UseLanguage(core::Language language) {
  // Strings returned earlier are copies and keep their language, so they must be asked for again.
  current = language;
}

core::Language CurrentLanguage() {
  return current;
}

std::string Translate(std::string_view context, std::string_view source) {
  if (current == core::Language::English) {
    if (const auto english = EnglishText(context, source)) return std::string(*english);
  }
  return std::string(source);
}

}  // namespace i18n
