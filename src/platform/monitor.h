#pragma once

#include <functional>
#include <optional>

#include "core/geometry.h"

namespace platform {

// The monitor the overlay covers. Rectangles are in device pixels of the X screen.
class Monitor {
 public:
  virtual ~Monitor() = default;
  // The monitor less the desktop's docks and panels: the area the overlay window fills.
  [[nodiscard]] virtual core::Rect WorkArea() const = 0;
  // The whole monitor.
  [[nodiscard]] virtual core::Rect Geometry() const = 0;
  // Its physical size as the system reports it, with its size in device pixels; nullopt when it
  // reports none.
  [[nodiscard]] virtual std::optional<core::MonitorSize> PhysicalSize() const = 0;

  // Called after either rectangle may have changed: a monitor plugged in or out, the primary
  // monitor switched, a dock moved.
  std::function<void()> OnChanged;
};

// A monitor that never changes: for tests and for platforms without a screen model.
class FixedMonitor final : public Monitor {
 public:
  FixedMonitor() = default;
  FixedMonitor(core::Rect work_area, core::Rect geometry)
      : work_area_(work_area), geometry_(geometry) {}

  [[nodiscard]] core::Rect WorkArea() const override { return work_area_; }
  [[nodiscard]] core::Rect Geometry() const override { return geometry_; }
  [[nodiscard]] std::optional<core::MonitorSize> PhysicalSize() const override {
    return physical_size_;
  }
  void SetPhysicalSize(std::optional<core::MonitorSize> size) { physical_size_ = size; }

  // Changes both rectangles and reports it, as a monitor's change would.
  void Set(core::Rect work_area, core::Rect geometry) {
    work_area_ = work_area;
    geometry_ = geometry;
    if (OnChanged) OnChanged();
  }

 private:
  core::Rect work_area_{0, 0, 800, 600};
  core::Rect geometry_{0, 0, 800, 600};
  std::optional<core::MonitorSize> physical_size_;
};

}  // namespace platform
