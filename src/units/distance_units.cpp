/*
 * Holds the chosen unit and works out its scale on demand. Millimetres and inches are computed
 * from the monitor at each call and never stored, whereas a calibrated scale is kept from
 * Calibrate on.
 */
#include "units/distance_units.h"

#include <utility>

namespace units {

std::optional<LengthScale> DistanceUnits::PhysicalScale(DistanceUnit unit) const {
  const std::optional<core::MonitorSize> size = monitor_.PhysicalSize();
  if (!size) return std::nullopt;
  return unit == DistanceUnit::Inches ? InchScale(*size)
                                             : MillimetreScale(*size);
}

LengthScale DistanceUnits::Scale() const {
  switch (choice_) {
    case DistanceUnit::Pixels:
      break;
    case DistanceUnit::Millimetres:
    case DistanceUnit::Inches:
      // The choice itself stays, so the physical unit returns once the monitor reports a usable
      // size again.
      return PhysicalScale(choice_).value_or(PixelScale());
    case DistanceUnit::Calibrated:
      return calibrated_;
  }
  return PixelScale();
}

bool DistanceUnits::PhysicalUnitsAvailable() const {
  return units::PhysicalUnitsAvailable(monitor_);
}

bool PhysicalUnitsAvailable(const platform::Monitor& monitor) {
  const std::optional<core::MonitorSize> size = monitor.PhysicalSize();
  return size && MillimetreScale(*size).has_value();
}

bool DistanceUnits::Choose(DistanceUnit unit) {
  // This unit needs a scale, which only Calibrate brings.
  if (unit == DistanceUnit::Calibrated) return false;
  if (unit != DistanceUnit::Pixels && !PhysicalUnitsAvailable()) return false;
  choice_ = unit;
  return true;
}

void DistanceUnits::Calibrate(LengthScale scale) {
  calibrated_ = std::move(scale);
  choice_ = DistanceUnit::Calibrated;
}

}  // namespace units
