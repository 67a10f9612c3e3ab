#pragma once

#include <QLocale>

class QTranslator;

namespace qt {

// Installs Qt's own translations (qtbase) for the interface languages of `locale`, by default
// the user's, so that the dialogs that Qt provides, such as the colour dialog, speak the user's
// language as the platform's own dialogs would. The program's own texts are set verbatim and stay
// as they are. The layout stays left to right even where the translation asks for right to left.
// Returns the translator, owned by the application, or nullptr when Qt has no translation for
// the locale.
QTranslator* InstallPlatformTranslations(const QLocale& locale = QLocale::system());

}  // namespace qt
