#include "toolkit/qt_dialogs.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <utility>

namespace toolkit {
namespace {

void CentreOnPrimaryScreen(QWidget& dialog) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  dialog.adjustSize();
  QRect frame = dialog.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  dialog.move(frame.topLeft());
}

// A message box with one "OK" button that Enter and Esc both choose.
void ShowOkBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text) {
  // The program's texts break lines with LF then CR; the box shows each pair as one line break.
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  QMessageBox box(icon, QString::fromStdString(caption), shown);
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  CentreOnPrimaryScreen(box);
  box.exec();
}

}  // namespace

void QtDialogs::SetHooks(std::function<void()> before_dialog, std::function<void()> after_dialog) {
  before_dialog_ = std::move(before_dialog);
  after_dialog_ = std::move(after_dialog);
}

template <typename Dialog>
auto QtDialogs::AroundDialog(Dialog&& dialog) {
  struct After {
    const std::function<void()>& hook;
    ~After() {
      if (hook) hook();
    }
  };
  if (before_dialog_) before_dialog_();
  const After after{after_dialog_};
  return dialog();
}

bool QtDialogs::ConfirmClose() {
  return AroundDialog([] {
    QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), QStringLiteral("Close?"));
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    // Esc and the dialog's close box both choose the escape button.
    box.setEscapeButton(cancel);
    CentreOnPrimaryScreen(box);
    box.exec();
    return box.clickedButton() == ok;
  });
}

void QtDialogs::ShowMessage(const std::string& caption, const std::string& text) {
  AroundDialog([&] { ShowOkBox(QMessageBox::NoIcon, caption, text); });
}

void QtDialogs::ShowError(const std::string& caption, const std::string& text) {
  AroundDialog([&] { ShowOkBox(QMessageBox::Critical, caption, text); });
}

std::optional<Color> QtDialogs::ChooseColor(Color initial) {
  return AroundDialog([initial]() -> std::optional<Color> {
    // The dialog's custom colours are process-wide, so they last for the run.
    QColorDialog dialog(QColor(RedOf(initial), GreenOf(initial), BlueOf(initial)));
    CentreOnPrimaryScreen(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) return std::nullopt;
    return MakeColor(chosen.red(), chosen.green(), chosen.blue());
  });
}

}  // namespace toolkit
