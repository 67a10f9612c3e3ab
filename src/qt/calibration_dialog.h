#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "units/calibration_dialog.h"
#include "units/length_scale.h"

class QLabel;
class QLineEdit;

namespace qt {

// Asks for the real length of OA and the unit it is given in. OK is taken only with a positive
// number (the user's decimal symbol or a point) and a unit name of 1 to units::kMaxUnitLength
// characters; otherwise the dialog stays open and says what is wrong beside the field.
class CalibrationDialog final : public QDialog {
 public:
  // `oa_pixels` is the distance OA in pixels, which the length is given for; it must be above 0.
  explicit CalibrationDialog(double oa_pixels, QWidget* parent = nullptr);

  // The scale the accepted length gives: one scale for both axes.
  [[nodiscard]] std::optional<units::LengthScale> Scale() const { return scale_; }

  void accept() override;

 private:
  double oa_pixels_;
  QLineEdit* length_;
  QLabel* length_error_;
  QLineEdit* unit_;
  QLabel* unit_error_;
  std::optional<units::LengthScale> scale_;
};

// Asks through a CalibrationDialog, modal over `parent`.
class QtCalibrationDialog final : public units::CalibrationDialog {
 public:
  void SetParent(QWidget* parent) { parent_ = parent; }
  [[nodiscard]] std::optional<units::LengthScale> Ask(double side_pixels) override {
    qt::CalibrationDialog dialog(side_pixels, parent_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Scale();
  }

 private:
  QWidget* parent_ = nullptr;
};

}  // namespace qt
