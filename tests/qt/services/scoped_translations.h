#pragma once

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

#include "qt/services/platform_translations.h"

namespace qt {

// Installs Qt's translations for one test and removes them afterwards.
class ScopedTranslations {
 public:
  explicit ScopedTranslations(const QLocale& locale)
      : translator_(InstallPlatformTranslations(locale)) {}
  ~ScopedTranslations() {
    if (translator_ == nullptr) return;
    QCoreApplication::removeTranslator(translator_);
    delete translator_;
    // Back to Qt's default, in which the installed translations choose the direction.
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    QCoreApplication::processEvents();
  }
  ScopedTranslations(const ScopedTranslations&) = delete;
  ScopedTranslations& operator=(const ScopedTranslations&) = delete;
  [[nodiscard]] bool Installed() const { return translator_ != nullptr; }

 private:
  QTranslator* translator_;
};

}  // namespace qt
