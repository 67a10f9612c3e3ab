/*
 * Builds a two-field form for a length and its unit, and closes with success only once both fields
 * pass their checks. Pressing OK runs accept(), which reports on both fields through Show and
 * either returns, leaving the dialog open, or stores the scale for Scale() to hand out. Cancelling
 * goes to reject() and leaves the scale unset.
 */
#include "qt/calibration_dialog.h"
#include "i18n/translate.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/text.h"

namespace qt {
namespace {

QString Tr(const char* text) {
  return QString::fromStdString(i18n::Translate("CalibrationDialog", text));
}

// An empty, red message line under a field, announced with it.
QLabel* ErrorLine(const QString& name) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setStyleSheet(QStringLiteral("color: #c00000"));
  label->setWordWrap(true);
  label->hide();
  return label;
}

// An empty message hides the line and clears the field's description, so one call both reports an
// error and withdraws an earlier one.
void Show(QLabel& line, QLineEdit& field, const QString& message) {
  line.setText(message);
  line.setVisible(!message.isEmpty());
  field.setAccessibleDescription(message);
}

}  // namespace

CalibrationDialog::CalibrationDialog(double oa_pixels, QWidget* parent)
    : QDialog(parent),
      oa_pixels_(oa_pixels),
      length_(new QLineEdit),
      length_error_(ErrorLine(QStringLiteral("LengthError"))),
      unit_(new QLineEdit(QStringLiteral("mm"))),
      unit_error_(ErrorLine(QStringLiteral("UnitError"))) {
  setObjectName(QStringLiteral("CalibrationDialog"));
  setWindowTitle(Tr(QT_TRANSLATE_NOOP("CalibrationDialog", "既知の長さで校正")));
  length_->setObjectName(QStringLiteral("Length"));
  unit_->setObjectName(QStringLiteral("Unit"));
  // Looser than the 8 characters the error message names, so an overlong unit reaches the check in
  // accept() and is reported instead of being cut off.
  unit_->setMaxLength(64);
  auto* form = new QFormLayout;
  auto* intro =
      new QLabel(Tr(QT_TRANSLATE_NOOP("CalibrationDialog", "OAの実際の長さ（OAは %1 ピクセル）"))
                     .arg(QString::fromStdString(core::RealToText(oa_pixels))));
  intro->setObjectName(QStringLiteral("Intro"));
  form->addRow(intro);
  auto* length_label = new QLabel(Tr(QT_TRANSLATE_NOOP("CalibrationDialog", "長さ:")));
  length_label->setBuddy(length_);
  form->addRow(length_label, length_);
  form->addRow(QString(), length_error_);
  auto* unit_label = new QLabel(Tr(QT_TRANSLATE_NOOP("CalibrationDialog", "単位:")));
  unit_label->setBuddy(unit_);
  form->addRow(unit_label, unit_);
  form->addRow(QString(), unit_error_);
  length_->setAccessibleName(length_label->text());
  unit_->setAccessibleName(unit_label->text());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)
      ->setText(Tr(QT_TRANSLATE_NOOP("CalibrationDialog", "キャンセル")));
  connect(buttons, &QDialogButtonBox::accepted, this, &CalibrationDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &CalibrationDialog::reject);
  auto* layout = new QVBoxLayout(this);
  // Gives the dialog ownership of the fields and labels, which were created without a parent.
  layout->addLayout(form);
  layout->addWidget(buttons);
  length_->setFocus();
}

void CalibrationDialog::accept() {
  // Spaces around the length are dropped, but the unit is checked as typed: "mm " keeps its space.
  const std::optional<double> length = units::ParsePositiveAmount(
      length_->text().trimmed().toStdString(), core::DecimalSeparatorText());
  const std::string unit = unit_->text().toStdString();
  const bool unit_valid = units::IsValidUnitName(unit);
  // Both lines are updated before either return, so two mistakes show together and a corrected
  // field loses its message. With a decimal comma the example reads 12,5.
  Show(*length_error_, *length_,
       length ? QString()
              : Tr(QT_TRANSLATE_NOOP("CalibrationDialog", "0より大きい数を入力してください")) +
                    QStringLiteral(" (%1)").arg(
                        QString::fromStdString("12" + core::DecimalSeparatorText() + "5")));
  Show(*unit_error_, *unit_,
       unit_valid ? QString()
                  : Tr(QT_TRANSLATE_NOOP("CalibrationDialog",
                                         "単位名は空白を含まない1～8文字にしてください")));
  if (!length) {
    length_->setFocus();
    return;
  }
  if (!unit_valid) {
    unit_->setFocus();
    return;
  }
  // Stored before QDialog::accept() ends exec(), since Ask reads Scale() as soon as exec()
  // returns.
  scale_ = units::UniformScale(unit, *length, oa_pixels_);
  QDialog::accept();
}

}  // namespace qt
