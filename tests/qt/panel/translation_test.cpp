/*
 * Checks that the panel's texts, spoken descriptions, help text and the calibration dialog appear
 * in the language chosen with i18n::UseLanguage. The Japanese texts of the design are the source:
 * panel::Translate takes one of them and gives what the current language shows. Controls that
 * already exist are brought up to date by calling RetranslatePanel after UseLanguage, in that
 * order. HasJapanese is the common yardstick, so most checks ask whether Japanese is left rather
 * than compare exact English words.
 */
#include "panel/translation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <string>

#include "qt/calibration_dialog.h"
#include "panel/help_message.h"
#include "panel/panel_design.h"
#include "tests/qt/panel/panel_fixture.h"
#include "qt/widgets/check_box.h"
#include "qt/widgets/label.h"

namespace {

// One character in the ranges is enough: 3000 to 9fff takes in kana, Japanese punctuation and the
// common kanji, ff00 to ffef the full-width and half-width forms. Empty text gives false. The
// static expression is built once, at the first call.
bool HasJapanese(const QString& text) {
  static const QRegularExpression japanese(
      QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
  return text.contains(japanese);
}

class TranslationTest : public PanelFixture {
 protected:
  // The chosen language outlives a single test, so it is set back here, and the controls after it,
  // even when an assertion ended the test early.
  void TearDown() override {
    i18n::UseLanguage(core::Language::Japanese);
    panel::RetranslatePanel(controls_);
  }
};

// Every text of the design, shown or spoken, has an English translation without Japanese left in.
TEST_F(TranslationTest, EveryPanelTextHasAnEnglishTranslation) {
  i18n::UseLanguage(core::Language::English);
  for (const panel::ControlDesign& row : panel::ContainerChildren()) {
    SCOPED_TRACE(std::string(row.name));
    for (std::string_view text : {row.text, row.accessible.name, row.accessible.description}) {
      if (text.empty()) continue;
      const QString english = QString::fromStdString(panel::Translate("Panel", text));
      EXPECT_FALSE(HasJapanese(english)) << text << " -> " << english.toStdString();
    }
  }
  // The container's own name is checked apart from the rows of its children.
  EXPECT_FALSE(HasJapanese(
      QString::fromStdString(panel::Translate("Panel", panel::ContainerDesign().accessible.name))));
  EXPECT_FALSE(HasJapanese(QString::fromStdString(panel::HelpText("1.0.0.1"))));
  EXPECT_FALSE(HasJapanese(QString::fromStdString(panel::NoPhysicalSizeReason())));
}

TEST_F(TranslationTest, SwitchingShowsEveryCaptionInThatLanguageAndBackExactly) {
  i18n::UseLanguage(core::Language::English);
  panel::RetranslatePanel(controls_);
  for (const panel::PanelControl& control : controls_.All()) {
    SCOPED_TRACE(std::string(control.design->name));
    EXPECT_FALSE(HasJapanese((&qt::WidgetOf(*control.control))->accessibleName()));
    EXPECT_FALSE(HasJapanese((&qt::WidgetOf(*control.control))->accessibleDescription()));
    if (auto* label = dynamic_cast<qt::Label*>(control.control)) {
      const QString caption = QString::fromStdString(label->Caption());
      EXPECT_FALSE(HasJapanese(caption));
      // At the panel's font, the caption fits its label, which stays clear of its neighbours.
      EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(caption), label->width());
      for (const panel::PanelControl& other : controls_.All().subspan(1)) {
        // The label would intersect itself, and hidden controls may share its place. isVisibleTo
        // asks whether a control would show once the container does, so the result does not depend
        // on the window being on screen.
        if ((&qt::WidgetOf(*other.control)) == label || !(&qt::WidgetOf(*other.control))->isVisibleTo(&Container())) continue;
        EXPECT_FALSE((&qt::WidgetOf(*other.control))->geometry().intersects(label->geometry())) << other.design->name;
      }
    } else if (auto* box = dynamic_cast<qt::CheckBox*>(control.control)) {
      EXPECT_FALSE(HasJapanese(QString::fromStdString(box->Caption())));
      EXPECT_LE(box->sizeHint().width(), box->width());
    }
  }

  i18n::UseLanguage(core::Language::Japanese);
  panel::RetranslatePanel(controls_);
  for (const panel::PanelControl& control : controls_.All().subspan(1)) {
    const panel::ControlDesign& row = *control.design;
    SCOPED_TRACE(std::string(row.name));
    // Comparing the geometry with the design as well as the texts means that any room made for a
    // longer English caption has to be given back.
    EXPECT_EQ((&qt::WidgetOf(*control.control))->geometry(), QRect(row.left, row.top, row.width, row.height));
    EXPECT_EQ((&qt::WidgetOf(*control.control))->accessibleName().toStdString(), row.accessible.name);
    if (auto* label = dynamic_cast<qt::Label*>(control.control)) {
      EXPECT_EQ(label->Caption(), row.text);
    }
  }
}

TEST_F(TranslationTest, CentreReadoutsKeepTheirValueAndTranslateTheirPrefix) {
  // Both columns start from the same Japanese readout: "重心座標x12.5" stays as it is in Japanese and
  // becomes "Centroid x12.5" in English, the value untouched. A prefix without a value is still
  // translated, and "123", which has no prefix, passes through unchanged.
  const struct {
    const char* japanese;
    const char* english;
  } cases[] = {
      {"重心座標x12.5", "Centroid x12.5"},
      {"傍心座標Ay-3", "Excentre Ay-3"},
      {"傍心座標x", "Excentre x"},
      {"内心座標y", "Incentre y"},
      {"123", "123"},
  };
  for (const auto& c : cases) {
    i18n::UseLanguage(core::Language::Japanese);
    EXPECT_EQ(panel::CentrePrefixes().Shown(c.japanese), c.japanese);
    i18n::UseLanguage(core::Language::English);
    EXPECT_EQ(panel::CentrePrefixes().Shown(c.japanese), c.english);
  }
}

TEST_F(TranslationTest, TheCalibrationDialogInBothLanguages) {
  for (const core::Language language : {core::Language::Japanese, core::Language::English}) {
    i18n::UseLanguage(language);
    // The dialog is built after the language is chosen, and anew for each language, so no
    // retranslation of an open dialog is involved.
    qt::CalibrationDialog dialog(191);
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
      texts << button->text();
    }
    for (const QString& text : texts) {
      // This checks both directions at once: under Japanese a text must contain Japanese unless it
      // is empty or "OK", and under English none may. "OK" reads the same in both, so false is
      // expected for it each time.
      EXPECT_EQ(HasJapanese(text), language == core::Language::Japanese && !text.isEmpty() &&
                                       text != QStringLiteral("OK"))
          << text.toStdString();
    }
  }
}

}  // namespace
