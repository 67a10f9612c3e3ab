#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "panel/panel_controls.h"
#include "panel/panel_menu.h"

// The program's texts are written in Japanese; English comes from a translation embedded in the
// program, which is installed or removed as the language is switched.
namespace panel {

// Installs the English translation or removes it; every text asked for afterwards is in that
// language. Call RetranslatePanel after a switch.
void UseLanguage(Language language);
[[nodiscard]] Language CurrentLanguage();

// `source` (UTF-8, Japanese) in the current language.
[[nodiscard]] QString Translate(const char* context, std::string_view source);
[[nodiscard]] std::string TranslateUtf8(const char* context, std::string_view source);

// Gives every label, check box and button its caption, and every control its accessible name and
// description, in the current language.
void RetranslatePanel(const PanelControls& controls);

// A centre readout's text with its fixed Japanese prefix ("重心座標x12.5") in the current language.
[[nodiscard]] std::string TranslateCentreReadout(const std::string& text);

}  // namespace panel
