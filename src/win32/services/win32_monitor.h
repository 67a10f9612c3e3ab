#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/monitor.h"

namespace win32 {

// A monitor of the desktop: the one with the given device name ("\\.\DISPLAY2"), or the primary
// monitor when no name is given or while the named one is absent. It is looked up afresh at every
// question, so it follows monitors plugged in or out; the window reports such changes through
// OnChanged. Rectangles are in device pixels of the virtual screen.
class Win32Monitor final : public platform::Monitor {
 public:
  explicit Win32Monitor(std::string name = {}) : name_(std::move(name)) {}

  [[nodiscard]] core::Rect WorkArea() const override;
  [[nodiscard]] core::Rect Geometry() const override;
  [[nodiscard]] std::optional<core::MonitorSize> PhysicalSize() const override;
  // The monitor followed now.
  [[nodiscard]] HMONITOR Handle() const;

 private:
  std::string name_;
};

// The device names of the monitors (UTF-8), in the system's order.
[[nodiscard]] std::vector<std::string> MonitorNames();

// The error for a monitor name that none of `names` matches, as one line; nothing when it matches.
[[nodiscard]] std::optional<std::string> UnknownMonitorError(const std::string& wanted,
                                                             const std::vector<std::string>& names);

}  // namespace win32
