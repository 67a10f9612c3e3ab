#pragma once

#include <optional>

#include "units/length_scale.h"
#include "units/distance_unit.h"
#include "platform/monitor.h"

namespace units {

// The unit the distance readouts are shown in: screen pixels, millimetres or inches from the
// covered monitor's physical size, or a scale calibrated from a known length.
class DistanceUnits {
 public:
  explicit DistanceUnits(const platform::Monitor& monitor) : monitor_(monitor) {}

  [[nodiscard]] DistanceUnit Choice() const { return choice_; }
  // The scale of the choice. Millimetres and inches follow the monitor as it is now; where it no
  // longer reports a usable size, the distances are in pixels.
  [[nodiscard]] LengthScale Scale() const;
  // Whether the monitor's size gives millimetres and inches.
  [[nodiscard]] bool PhysicalUnitsAvailable() const;

  // Chooses pixels, millimetres or inches; false, changing nothing, where the monitor gives none.
  bool Choose(DistanceUnit unit);
  // Shows the distances at a scale of the user's.
  void Calibrate(LengthScale scale);

 private:
  [[nodiscard]] std::optional<LengthScale> PhysicalScale(DistanceUnit unit) const;

  const platform::Monitor& monitor_;
  DistanceUnit choice_ = DistanceUnit::Pixels;
  LengthScale calibrated_;
};

// Whether the monitor's physical size gives millimetres and inches.
[[nodiscard]] bool PhysicalUnitsAvailable(const platform::Monitor& monitor);

}  // namespace units
