#include "qt/services/platform_translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qt {

QTranslator* InstallPlatformTranslations(const QLocale& locale) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return nullptr;
  }
  QCoreApplication::installTranslator(translator);
  // Installing a translation sets the layout direction from its QT_LAYOUT_DIRECTION entry; the
  // overlay and its panel are laid out left to right in every language.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  return translator;
}

}  // namespace qt
