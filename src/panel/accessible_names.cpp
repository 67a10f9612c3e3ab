#include "panel/accessible_names.h"

#include <string>
#include <string_view>

#include "panel/translation.h"

namespace panel {
namespace {

// In the current language; an empty text stays empty.
std::string Translated(std::string_view text) {
  if (text.empty()) return {};
  return Translate("Panel", text);
}

}  // namespace

void ApplyAccessibleTexts(const PanelControls& controls) {
  for (const PanelControl& control : controls.All()) {
    control.control->SetAccessibleName(Translated(control.design->accessible.name));
    control.control->SetAccessibleDescription(Translated(control.design->accessible.description));
  }
}

}  // namespace panel
