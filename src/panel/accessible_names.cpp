#include "panel/accessible_names.h"

#include <string_view>

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <string>

namespace panel {

namespace {

// In the current language; an empty text stays empty.
QString FromUtf8(std::string_view text) {
  if (text.empty()) return {};
  return QCoreApplication::translate("Panel", std::string(text).c_str());
}

}  // namespace

void ApplyAccessibleTexts(const PanelControls& controls) {
  for (const PanelControl& control : controls.All()) {
    control.widget->setAccessibleName(FromUtf8(control.design->accessible.name));
    control.widget->setAccessibleDescription(FromUtf8(control.design->accessible.description));
  }
}

}  // namespace panel
