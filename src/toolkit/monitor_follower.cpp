/*
 * Joins a window to its monitor through one change callback, which places the window only after a
 * first Fit.
 */
#include "toolkit/monitor_follower.h"

#include <utility>

namespace toolkit {

MonitorFollower::MonitorFollower(Place place, FallbackArea fallback)
    : place_(std::move(place)), fallback_(std::move(fallback)) {}

MonitorFollower::~MonitorFollower() {
  SetMonitor(nullptr);
}

void MonitorFollower::SetMonitor(platform::Monitor* monitor) {
  // The callback captures this, so it is taken off the old monitor, which must still exist, also
  // on destruction.
  if (monitor_ != nullptr) monitor_->OnChanged = nullptr;
  monitor_ = monitor;
  if (monitor_ != nullptr) {
    monitor_->OnChanged = [this] {
      if (following_) Fit();
    };
  }
}

void MonitorFollower::Fit() {
  following_ = true;
  const core::Rect area = monitor_ != nullptr ? monitor_->WorkArea() : core::Rect{};
  if (area.width > 0 && area.height > 0) {
    place_(area);
  } else if (const std::optional<core::Rect> fallback = fallback_()) {
    place_(*fallback);
  }
}

}  // namespace toolkit
