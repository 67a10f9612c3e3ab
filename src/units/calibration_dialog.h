#pragma once

#include <optional>

#include "units/length_scale.h"

namespace units {

// Asks the user for the real length of a side of the triangle, to show the distances in their
// unit.
class CalibrationDialog {
 public:
  virtual ~CalibrationDialog() = default;
  // `side_pixels` is the side's length on screen, greater than zero. The scale the user's length
  // gives, or nothing when the dialog is cancelled.
  [[nodiscard]] virtual std::optional<LengthScale> Ask(double side_pixels) = 0;
};

}  // namespace units
