/*
 * Checks which of Qt's own texts change when translations for a locale are installed, and that the
 * layout direction does not change with them. Each ScopedTranslations object covers one locale for
 * its block, and Installed() tells whether Qt had a translation for it.
 */
#include "qt/services/platform_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

#include "tests/qt/services/scoped_translations.h"

namespace qt {
namespace {

TEST(PlatformTranslations, TheColourDialogSpeaksJapaneseUnderAJapaneseLocale) {
  const ScopedTranslations japanese(QLocale("ja_JP"));
  ASSERT_TRUE(japanese.Installed());
  QColorDialog dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("色を選択"));
  const auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

TEST(PlatformTranslations, TheLayoutStaysLeftToRightUnderARightToLeftLanguage) {
  for (const char* name : {"ar_EG", "fa_IR", "he_IL"}) {
    const ScopedTranslations translations{QLocale(name)};
    ASSERT_TRUE(translations.Installed()) << name;
    // The translation asks for right to left ...
    EXPECT_EQ(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION"),
              QStringLiteral("RTL"))
        << name;
    // Lets events still queued by the installation run first, so a late change of direction would
    // be noticed.
    QCoreApplication::processEvents();
    // ... and the application and its widgets stay left to right.
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight) << name;
    // A widget without a parent takes its direction from the application, so a new one shows what
    // later windows would get.
    QWidget widget;
    EXPECT_EQ(widget.layoutDirection(), Qt::LeftToRight) << name;
  }
}

TEST(PlatformTranslations, NothingIsInstalledForALanguageQtDoesNotSpeak) {
  const ScopedTranslations none{QLocale(QLocale::C)};
  EXPECT_FALSE(none.Installed());
  // Without a translation the dialog shows the English text from Qt's source.
  EXPECT_EQ(QColorDialog().windowTitle(), QStringLiteral("Select Color"));
}

}  // namespace
}  // namespace qt
