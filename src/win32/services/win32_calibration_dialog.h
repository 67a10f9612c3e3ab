#pragma once

#include <windows.h>

#include <optional>

#include "units/calibration_dialog.h"

namespace win32 {

// Asks for the real length of OA and the unit it is given in, in a modal dialog built in code.
// OK is taken only with a positive number (the user's decimal symbol or a point; white space
// around it is ignored) and a unit name of 1 to units::kMaxUnitLength characters; otherwise the
// dialog stays open and says in red beside the field what is wrong.
class Win32CalibrationDialog final : public units::CalibrationDialog {
 public:
  explicit Win32CalibrationDialog(HINSTANCE instance) : instance_(instance) {}
  // The window the dialog belongs to; the thread's active window when none is set. Not owned.
  void SetOwner(HWND owner) { owner_ = owner; }

  [[nodiscard]] std::optional<units::LengthScale> Ask(double side_pixels) override;

 private:
  HINSTANCE instance_;
  HWND owner_ = nullptr;
};

}  // namespace win32
