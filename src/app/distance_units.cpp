#include "app/distance_units.h"

#include <utility>

namespace app {

std::optional<core::LengthScale> DistanceUnits::PhysicalScale(panel::DistanceUnit unit) const {
  const std::optional<core::MonitorSize> size = monitor_.PhysicalSize();
  if (!size) return std::nullopt;
  return unit == panel::DistanceUnit::Inches ? core::InchScale(*size)
                                             : core::MillimetreScale(*size);
}

core::LengthScale DistanceUnits::Scale() const {
  switch (choice_) {
    case panel::DistanceUnit::Pixels:
      break;
    case panel::DistanceUnit::Millimetres:
    case panel::DistanceUnit::Inches:
      return PhysicalScale(choice_).value_or(core::PixelScale());
    case panel::DistanceUnit::Calibrated:
      return calibrated_;
  }
  return core::PixelScale();
}

bool DistanceUnits::PhysicalUnitsAvailable() const {
  return app::PhysicalUnitsAvailable(monitor_);
}

bool PhysicalUnitsAvailable(const platform::Monitor& monitor) {
  const std::optional<core::MonitorSize> size = monitor.PhysicalSize();
  return size && core::MillimetreScale(*size).has_value();
}

bool DistanceUnits::Choose(panel::DistanceUnit unit) {
  if (unit == panel::DistanceUnit::Calibrated) return false;
  if (unit != panel::DistanceUnit::Pixels && !PhysicalUnitsAvailable()) return false;
  choice_ = unit;
  return true;
}

void DistanceUnits::Calibrate(core::LengthScale scale) {
  calibrated_ = std::move(scale);
  choice_ = panel::DistanceUnit::Calibrated;
}

}  // namespace app
