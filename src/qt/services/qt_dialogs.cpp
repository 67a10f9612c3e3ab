#include "qt/services/qt_dialogs.h"
#include "i18n/translate.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace qt {
namespace {

// An error message of the core's, its Japanese phrases in the program's language.
std::string TranslatedFailure(std::string text) {
  static constexpr std::array<const char*, 9> kPhrases = {
      QT_TRANSLATE_NOOP("Failure", "不正な浮動小数点数演算命令"),
      QT_TRANSLATE_NOOP("Failure", "0 による浮動小数点数除算"),
      QT_TRANSLATE_NOOP("Failure", "浮動小数点数のオーバーフロー"),
      QT_TRANSLATE_NOOP("Failure", "ゼロによる除算"),
      QT_TRANSLATE_NOOP("Failure", " 型から "),
      QT_TRANSLATE_NOOP("Failure", " 型へのバリアント型変換でのオーバーフローエラー"),
      QT_TRANSLATE_NOOP("Failure", "' は浮動小数点数ではありません"),
      QT_TRANSLATE_NOOP("Failure", "アサートの? ("),
      QT_TRANSLATE_NOOP("Failure", " 行)"),
  };
  for (const char* phrase : kPhrases) {
    const std::string translated = i18n::Translate("Failure", phrase);
    if (translated == phrase) continue;
    for (std::size_t at = text.find(phrase); at != std::string::npos;
         at = text.find(phrase, at + translated.size())) {
      text.replace(at, std::string_view(phrase).size(), translated);
    }
  }
  return text;
}

// The work area dialogs are placed in: the monitor's, or the primary screen's.
QRect DialogArea(const platform::Monitor* monitor) {
  if (monitor != nullptr) {
    const core::Rect area = monitor->WorkArea();
    if (area.width > 0 && area.height > 0) return QRect(area.x, area.y, area.width, area.height);
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// How a dialog's frame sits in the area: centred, or centred across with its top at a third of
// the height left free, as the platform places its common dialogs.
enum class Placement { Centred, UpperThird };

void PlaceNow(QWidget& dialog, const platform::Monitor* monitor, Placement placement) {
  const QRect area = DialogArea(monitor);
  if (area.isEmpty()) return;
  const QSize size = dialog.frameGeometry().size();
  const int left = area.x() + (area.width() - size.width()) / 2;
  const int free_height = area.height() - size.height();
  const int top = area.y() + (placement == Placement::Centred ? free_height / 2 : free_height / 3);
  dialog.move(left, top);
}

// Places the dialog when it is shown, once its layout has settled on its final size and before
// its window is mapped.
class PlaceOnShow final : public QObject {
 public:
  PlaceOnShow(QWidget& dialog, const platform::Monitor* monitor, Placement placement)
      : QObject(&dialog), monitor_(monitor), placement_(placement) {
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) {
      PlaceNow(*static_cast<QWidget*>(watched), monitor_, placement_);
    }
    return false;
  }

 private:
  const platform::Monitor* monitor_;
  Placement placement_;
};

void Place(QWidget& dialog, const platform::Monitor* monitor, Placement placement) {
  new PlaceOnShow(dialog, monitor, placement);
}

// A message box with one "OK" button that Enter and Esc both choose.
void ShowOkBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
               const platform::Monitor* monitor) {
  // The program's texts break lines with LF then CR; the box shows each pair as one line break.
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  QMessageBox box(icon, QString::fromStdString(caption), shown);
  box.setTextFormat(Qt::PlainText);
  QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  Place(box, monitor, Placement::Centred);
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
  return AroundDialog([this] {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(i18n::Translate("Dialogs", "確認")),
                    QStringLiteral("Close?"));
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QString::fromStdString(i18n::Translate("Dialogs", "キャンセル")),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    // Esc and the dialog's close box both choose the escape button.
    box.setEscapeButton(cancel);
    Place(box, monitor_, Placement::Centred);
    box.exec();
    return box.clickedButton() == ok;
  });
}

void QtDialogs::ShowMessage(const std::string& caption, const std::string& text) {
  AroundDialog([&] { ShowOkBox(QMessageBox::NoIcon, caption, text, monitor_); });
}

void QtDialogs::ShowError(const std::string& caption, const std::string& text) {
  AroundDialog(
      [&] { ShowOkBox(QMessageBox::Critical, caption, TranslatedFailure(text), monitor_); });
}

std::optional<core::Colour> QtDialogs::ChooseColour(core::Colour initial) {
  return AroundDialog([this, initial]() -> std::optional<core::Colour> {
    // The dialog's custom colours are process-wide, so they last for the run.
    QColorDialog dialog(
        QColor(core::RedOf(initial), core::GreenOf(initial), core::BlueOf(initial)));
    Place(dialog, monitor_, Placement::UpperThird);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = dialog.selectedColor();
    if (!chosen.isValid()) return std::nullopt;
    return core::MakeColour(chosen.red(), chosen.green(), chosen.blue());
  });
}

}  // namespace qt
