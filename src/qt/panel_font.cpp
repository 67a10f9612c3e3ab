/*
 * Builds the panel's font from an ordered family list, with a generic style as fallback.
 */
#include "qt/panel_font.h"

#include <QStringList>

namespace qt {

QFont PanelFont() {
  QFont font;
  font.setFamilies(QStringList{QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

}  // namespace qt
