#pragma once

#include <optional>

#include "units/length_scale.h"
#include "panel/panel_menu.h"
#include "platform/monitor.h"

namespace app {

// The unit the distance readouts are shown in: screen pixels, millimetres or inches from the
// covered monitor's physical size, or a scale calibrated from a known length.
class DistanceUnits {
 public:
  explicit DistanceUnits(const platform::Monitor& monitor) : monitor_(monitor) {}

  [[nodiscard]] panel::DistanceUnit Choice() const { return choice_; }
  // The scale of the choice. Millimetres and inches follow the monitor as it is now; where it no
  // longer reports a usable size, the distances are in pixels.
  [[nodiscard]] units::LengthScale Scale() const;
  // Whether the monitor's size gives millimetres and inches.
  [[nodiscard]] bool PhysicalUnitsAvailable() const;

  // Chooses pixels, millimetres or inches; false, changing nothing, where the monitor gives none.
  bool Choose(panel::DistanceUnit unit);
  // Shows the distances at a scale of the user's.
  void Calibrate(units::LengthScale scale);

 private:
  [[nodiscard]] std::optional<units::LengthScale> PhysicalScale(panel::DistanceUnit unit) const;

  const platform::Monitor& monitor_;
  panel::DistanceUnit choice_ = panel::DistanceUnit::Pixels;
  units::LengthScale calibrated_;
};

// Whether the monitor's physical size gives millimetres and inches.
[[nodiscard]] bool PhysicalUnitsAvailable(const platform::Monitor& monitor);

}  // namespace app
