/*
 * Checks the dialog that turns a typed length and unit into a scale. Each row fills the two
 * fields, calls accept() directly and looks at the outcome: good input closes the dialog and
 * yields a scale, bad input leaves it open with an error for the field at fault.
 */
#include "qt/calibration_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "core/text.h"
#include "tests/core/decimal_separator_guard.h"

namespace {

// The pointers belong to the dialog and are valid only while it lives.
struct Fields {
  QLineEdit* length;
  QLineEdit* unit;
  QLabel* length_error;
  QLabel* unit_error;
};

// findChild() matches type and object name and gives nullptr when either differs, so renaming a
// field in the dialog breaks these tests.
Fields Of(const qt::CalibrationDialog& dialog) {
  return {dialog.findChild<QLineEdit*>(QStringLiteral("Length")),
          dialog.findChild<QLineEdit*>(QStringLiteral("Unit")),
          dialog.findChild<QLabel*>(QStringLiteral("LengthError")),
          dialog.findChild<QLabel*>(QStringLiteral("UnitError"))};
}

TEST(CalibrationDialogTest, AcceptsAPositiveLengthAndAUnitName) {
  struct Case {
    const char* length;
    const char* unit;
    char32_t separator;
    double amount;
  };
  // With a comma as separator both "2,5" and "2.5" mean 2.5, and blanks around a number are
  // ignored.
  const Case cases[] = {
      {"10", "mm", U'.', 10},   {"2.5", "cm", U'.', 2.5},     {"2,5", "cm", U',', 2.5},
      {"2.5", "cm", U',', 2.5}, {" 7 ", "furlongs", U'.', 7}, {"0.001", "km", U'.', 0.001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // Declared before the dialog, so that the separator is in force for the dialog's whole life.
    core::DecimalSeparatorGuard separator(c.separator);
    qt::CalibrationDialog dialog(191);
    const Fields fields = Of(dialog);
    EXPECT_EQ(fields.unit->text(), "mm");
    fields.length->setText(QString::fromUtf8(c.length));
    fields.unit->setText(QString::fromUtf8(c.unit));
    dialog.show();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Scale(), units::UniformScale(c.unit, c.amount, 191));
  }
}

TEST(CalibrationDialogTest, RefusesABadLengthOrUnitAndStaysOpenSayingWhy) {
  struct Case {
    const char* length;
    const char* unit;
    bool length_refused;
    bool unit_refused;
  };
  // A unit of eight letters passes above, while nine are refused here. The last row has both
  // fields wrong and expects both errors at once.
  const Case cases[] = {
      {"", "mm", true, false},    {"0", "mm", true, false},   {"-3", "mm", true, false},
      {"abc", "mm", true, false}, {"1,5", "mm", true, false}, {"1.2.3", "mm", true, false},
      {"10", "", false, true},    {"10", "m m", false, true}, {"10", "ninechars", false, true},
      {"x", "", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " / " + c.unit);
    qt::CalibrationDialog dialog(152);
    const Fields fields = Of(dialog);
    fields.length->setText(QString::fromUtf8(c.length));
    fields.unit->setText(QString::fromUtf8(c.unit));
    dialog.show();
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.Scale().has_value());
    // isHidden() reads the label's own flag, whatever the state of its parents.
    EXPECT_EQ(!fields.length_error->isHidden(), c.length_refused);
    EXPECT_EQ(!fields.unit_error->isHidden(), c.unit_refused);
    EXPECT_EQ(fields.length_error->text().isEmpty(), !c.length_refused);
    EXPECT_EQ(fields.length->accessibleDescription(), fields.length_error->text());
    dialog.reject();
  }
}

}  // namespace
