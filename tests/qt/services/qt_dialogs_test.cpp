/*
 * Opens real modal dialogs through QtDialogs and checks what each one shows and returns. A dialog
 * call blocks in its own event loop, so a test first arms WhenModalOpens, whose timer fires inside
 * that loop, reads the dialog and closes it; then the call returns and the checks run. The fixture
 * puts a translation in place before it makes the dialogs and logs their hooks in one list, so the
 * same expectations hold for three locales.
 */
#include "qt/services/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/qt/services/scoped_translations.h"

namespace qt {
namespace {

// What a message box showed, read while it is open.
struct Shown {
  std::string caption;
  std::string text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::vector<std::string> buttons;
  std::string default_button;
  std::string escape_button;
};

// Once the next modal dialog is open, hands it to `act`, which must close it.
void WhenModalOpens(std::function<void(QWidget*)> act) {
  // The dialog opens only after this function has returned, so the timer lives on the heap and
  // disposes of itself after its one useful tick.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    // Stopped before `act` runs, because handling a key or a close can process events, and another
    // tick would then call `act` a second time. deleteLater, not delete: the timer is still
    // emitting the signal that runs this lambda.
    timer->stop();
    timer->deleteLater();
    act(modal);
  });
  timer->start();
}

std::string Text(const QAbstractButton* button) {
  return button != nullptr ? button->text().toStdString() : std::string("<none>");
}

Shown Read(QWidget* modal) {
  // Any other kind of dialog gives an empty Shown, so the caller's checks fail but the caller
  // still goes on to close the dialog.
  auto* box = qobject_cast<QMessageBox*>(modal);
  Shown shown;
  if (box == nullptr) return shown;
  shown.caption = box->windowTitle().toStdString();
  shown.text = box->text().toStdString();
  shown.icon = box->icon();
  for (const QAbstractButton* button : box->buttons()) shown.buttons.push_back(Text(button));
  shown.default_button = Text(box->defaultButton());
  shown.escape_button = Text(box->escapeButton());
  return shown;
}

// The program's dialogs read the same with or without Qt's translations for the user's language:
// none, Japanese, and German (whose "Cancel" would read "Abbrechen").
class QtDialogsTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // For "C" both sides are false, for "ja_JP" and "de_DE" both must be true. Without this check
    // a machine that lacks Qt's translations would run the untranslated case three times and pass.
    if (translations_.Installed() != (QLocale(GetParam()) != QLocale::c())) {
      GTEST_FAIL() << "Qt's translations for " << GetParam() << " are not installed";
    }
    dialogs.SetHooks([this] { hooks.push_back("before"); }, [this] { hooks.push_back("after"); });
  }
  // Declared before `dialogs`, so the translator is installed first and removed last.
  ScopedTranslations translations_{QLocale(GetParam())};
  QtDialogs dialogs;
  std::vector<std::string> hooks;
};

// The locale becomes part of the test's name; gtest takes only letters, digits and underscores
// there, which these three satisfy.
INSTANTIATE_TEST_SUITE_P(Translations, QtDialogsTest, testing::Values("C", "ja_JP", "de_DE"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

TEST_P(QtDialogsTest, ConfirmCloseIsTrueOnlyForOk) {
  struct Case {
    int key;
    bool expected;
  };
  // Return presses the default button and gives true; Escape presses the escape button and gives
  // false.
  for (const Case& c : {Case{Qt::Key_Return, true}, Case{Qt::Key_Escape, false}}) {
    Shown shown;
    WhenModalOpens([&](QWidget* modal) {
      shown = Read(modal);
      QTest::keyClick(modal, static_cast<Qt::Key>(c.key));
    });
    EXPECT_EQ(dialogs.ConfirmClose(), c.expected) << c.key;
    EXPECT_EQ(shown.caption, "確認");
    EXPECT_EQ(shown.text, "Close?");
    EXPECT_EQ(shown.icon, QMessageBox::Question);
    EXPECT_EQ(shown.default_button, "OK");
    EXPECT_EQ(shown.escape_button, "キャンセル");
    // The order of buttons() depends on the platform's layout, so the labels are sorted; by bytes
    // "OK" comes before the Japanese label.
    std::vector<std::string> buttons = shown.buttons;
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"OK", "キャンセル"}));
  }
  // The dialog's close box counts as "キャンセル".
  WhenModalOpens([](QWidget* modal) { modal->close(); });
  EXPECT_FALSE(dialogs.ConfirmClose());
  EXPECT_EQ(hooks,
            (std::vector<std::string>{"before", "after", "before", "after", "before", "after"}));
}

TEST_P(QtDialogsTest, MessageAndErrorBoxesHaveOneOkButton) {
  Shown message;
  WhenModalOpens([&](QWidget* modal) {
    message = Read(modal);
    // With a single button, Escape has to count as that button, or the box would stay open.
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  dialogs.ShowMessage("Vantor", "使い方");
  EXPECT_EQ(message.caption, "Vantor");
  EXPECT_EQ(message.text, "使い方");
  EXPECT_EQ(message.icon, QMessageBox::NoIcon);
  EXPECT_EQ(message.buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(message.default_button, "OK");
  EXPECT_EQ(message.escape_button, "OK");

  Shown error;
  WhenModalOpens([&](QWidget* modal) {
    error = Read(modal);
    QTest::keyClick(modal, Qt::Key_Return);
  });
  dialogs.ShowError("Vantor", "0 による浮動小数点数除算.");
  EXPECT_EQ(error.caption, "Vantor");
  EXPECT_EQ(error.text, "0 による浮動小数点数除算.");
  EXPECT_EQ(error.icon, QMessageBox::Critical);
  EXPECT_EQ(error.buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(hooks, (std::vector<std::string>{"before", "after", "before", "after"}));
}

TEST_P(QtDialogsTest, ChooseColourStartsAtTheInitialColourAndReturnsTheChoice) {
  QColor opened_with;
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QColorDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // Read before the choice is made, since setCurrentColor overwrites the colour the dialog
    // started with.
    opened_with = dialog->currentColor();
    dialog->setCurrentColor(QColor(10, 20, 30));
    dialog->accept();
  });
  EXPECT_EQ(dialogs.ChooseColour(core::kSkyBlue), core::MakeColour(10, 20, 30));
  EXPECT_EQ(opened_with, QColor(0xA6, 0xCA, 0xF0));

  // Closing without a choice gives nullopt, not the initial colour, so a caller can tell a cancel
  // from picking the same colour again.
  WhenModalOpens([](QWidget* modal) { modal->close(); });
  EXPECT_EQ(dialogs.ChooseColour(core::kRed), std::nullopt);
}

}  // namespace
}  // namespace qt
