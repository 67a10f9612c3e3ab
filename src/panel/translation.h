#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "i18n/translate.h"
#include "panel/panel_controls.h"

// The panel in the language of i18n::CurrentLanguage().
namespace panel {

using i18n::Translate;

// Gives every label, check box and button its caption, and every control its accessible name and
// description, in the current language.
void RetranslatePanel(const PanelControls& controls);

// The fixed Japanese prefixes of the centre readouts ("重心座標x") in the language current when
// the table was made: the measure step writes them in Japanese at every move, and the panel shows
// them translated without a lookup per write.
class CentrePrefixes {
 public:
  CentrePrefixes();
  // A centre readout's text with its prefix shown in the table's language.
  [[nodiscard]] std::string Shown(const std::string& text) const;

 private:
  // Japanese then shown, longest first where one begins another.
  std::array<std::pair<std::string_view, std::string>, 16> prefixes_;
  bool translated_ = false;
};

}  // namespace panel
