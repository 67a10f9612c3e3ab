#include "panel/accessible_names.h"

#include <string_view>

#include <QString>
#include <QWidget>

namespace panel {

namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void ApplyAccessibleTexts(const PanelControls& controls) {
  for (const PanelControl& control : controls.All()) {
    control.widget->setAccessibleName(FromUtf8(control.design->accessible.name));
    control.widget->setAccessibleDescription(FromUtf8(control.design->accessible.description));
  }
}

}  // namespace panel
