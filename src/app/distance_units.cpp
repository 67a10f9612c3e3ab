/*
 * Turns the chosen unit into the scale for the distance readouts. The choice and the calibrated
 * scale are kept, while the physical scales are worked out from the monitor at every call.
 */
#include "app/distance_units.h"

#include <utility>

namespace app {

std::optional<units::LengthScale> DistanceUnits::PhysicalScale(panel::DistanceUnit unit) const {
  const std::optional<units::MonitorSize> size = monitor_.PhysicalSize();
  if (!size) return std::nullopt;
  return unit == panel::DistanceUnit::Inches ? units::InchScale(*size)
                                             : units::MillimetreScale(*size);
}

units::LengthScale DistanceUnits::Scale() const {
  switch (choice_) {
    case panel::DistanceUnit::Pixels:
      break;
    case panel::DistanceUnit::Millimetres:
    case panel::DistanceUnit::Inches:
      // The choice is left as it is, so millimetres or inches come back once the monitor reports a
      // usable size again.
      return PhysicalScale(choice_).value_or(units::PixelScale());
    case panel::DistanceUnit::Calibrated:
      return calibrated_;
  }
  return units::PixelScale();
}

bool DistanceUnits::PhysicalUnitsAvailable() const {
  return app::PhysicalUnitsAvailable(monitor_);
}

bool PhysicalUnitsAvailable(const platform::Monitor& monitor) {
  const std::optional<units::MonitorSize> size = monitor.PhysicalSize();
  // The millimetre scale answers for inches too.
  return size && units::MillimetreScale(*size).has_value();
}

bool DistanceUnits::Choose(panel::DistanceUnit unit) {
  // Calibrated needs a scale to go with it, so that choice is made through Calibrate.
  if (unit == panel::DistanceUnit::Calibrated) return false;
  if (unit != panel::DistanceUnit::Pixels && !PhysicalUnitsAvailable()) return false;
  choice_ = unit;
  return true;
}

void DistanceUnits::Calibrate(units::LengthScale scale) {
  calibrated_ = std::move(scale);
  choice_ = panel::DistanceUnit::Calibrated;
}

}  // namespace app
