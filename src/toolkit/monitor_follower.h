#pragma once

#include <functional>
#include <optional>

#include "core/geometry.h"
#include "platform/monitor.h"

namespace toolkit {

// Keeps a window on the work area of the monitor it covers: once fitted, it places the window
// again whenever the monitor reports a change.
class MonitorFollower {
 public:
  // Moves and sizes the window to an area of device pixels of the screen.
  using Place = std::function<void(const core::Rect& area)>;
  // The area to cover when there is no monitor, or its work area is empty; nothing when there is
  // none either.
  using FallbackArea = std::function<std::optional<core::Rect>()>;

  MonitorFollower(Place place, FallbackArea fallback);
  ~MonitorFollower();
  MonitorFollower(const MonitorFollower&) = delete;
  MonitorFollower& operator=(const MonitorFollower&) = delete;

  // The monitor to follow, not owned; nullptr for none.
  void SetMonitor(platform::Monitor* monitor);
  // Places the window on the work area now and after every change of the monitor from then on.
  void Fit();

 private:
  Place place_;
  FallbackArea fallback_;
  platform::Monitor* monitor_ = nullptr;
  bool following_ = false;
};

}  // namespace toolkit
