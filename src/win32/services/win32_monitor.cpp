/*
 * Finds a monitor by device name and answers questions about its rectangles and physical size.
 * Each question goes through Handle, which enumerates the monitors again when a name is set, and
 * then through InfoOf, so no monitor handle is kept between calls. The free functions at the end
 * list the names and word the error for an unknown one.
 */
#include "win32/services/win32_monitor.h"

#include <algorithm>

#include "win32/text.h"

namespace win32 {
namespace {

// A RECT's right and bottom edges lie just outside it, so plain differences give the size: left
// 1920 and right 3840 make a width of 1920.
[[nodiscard]] core::Rect ToRect(const RECT& rect) {
  return core::Rect{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

[[nodiscard]] std::optional<MONITORINFOEXW> InfoOf(HMONITOR monitor) {
  MONITORINFOEXW info{};
  // The size tells GetMonitorInfoW that this is the extended structure, whose szDevice it then
  // fills too.
  info.cbSize = sizeof(info);
  if (monitor == nullptr || !GetMonitorInfoW(monitor, &info)) return std::nullopt;
  return info;
}

[[nodiscard]] std::vector<HMONITOR> Monitors() {
  std::vector<HMONITOR> monitors;
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
        // The callback captures nothing, as a C function pointer requires, so the vector travels
        // through the data parameter.
        reinterpret_cast<std::vector<HMONITOR>*>(data)->push_back(monitor);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

// Empty when the monitor cannot be queried, for instance because it has just been unplugged.
// Handle compares only against a non-empty name, so it never picks such a monitor.
[[nodiscard]] std::string DeviceName(HMONITOR monitor) {
  const std::optional<MONITORINFOEXW> info = InfoOf(monitor);
  return info ? ToUtf8(info->szDevice) : std::string();
}

}  // namespace

HMONITOR Win32Monitor::Handle() const {
  if (!name_.empty()) {
    for (HMONITOR monitor : Monitors()) {
      if (DeviceName(monitor) == name_) return monitor;
    }
  }
  // The primary monitor has its top left corner at the origin of the virtual screen, so this point
  // finds it.
  return MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
}

core::Rect Win32Monitor::WorkArea() const {
  const std::optional<MONITORINFOEXW> info = InfoOf(Handle());
  return info ? ToRect(info->rcWork) : core::Rect{};
}

core::Rect Win32Monitor::Geometry() const {
  const std::optional<MONITORINFOEXW> info = InfoOf(Handle());
  return info ? ToRect(info->rcMonitor) : core::Rect{};
}

// The size in millimetres that the monitor's display driver reports for its device context.
std::optional<core::MonitorSize> Win32Monitor::PhysicalSize() const {
  const std::optional<MONITORINFOEXW> info = InfoOf(Handle());
  if (!info) return std::nullopt;
  HDC dc = CreateDCW(info->szDevice, info->szDevice, nullptr, nullptr);
  if (dc == nullptr) return std::nullopt;
  const int width_mm = GetDeviceCaps(dc, HORZSIZE);
  const int height_mm = GetDeviceCaps(dc, VERTSIZE);
  DeleteDC(dc);
  // A driver may report no usable size; returning nothing keeps zero out of later divisions.
  if (width_mm <= 0 || height_mm <= 0) return std::nullopt;
  // The whole monitor, not its work area, since the millimetres cover the whole screen too.
  const core::Rect pixels = ToRect(info->rcMonitor);
  return core::MonitorSize{static_cast<double>(width_mm), static_cast<double>(height_mm),
                           pixels.width, pixels.height};
}

std::vector<std::string> MonitorNames() {
  std::vector<std::string> names;
  for (HMONITOR monitor : Monitors()) names.push_back(DeviceName(monitor));
  return names;
}

// The comparison is exact, including case. The names are joined by ", " with none before the
// first.
std::optional<std::string> UnknownMonitorError(const std::string& wanted,
                                               const std::vector<std::string>& names) {
  if (std::find(names.begin(), names.end(), wanted) != names.end()) return std::nullopt;
  std::string list;
  for (const std::string& name : names) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return "vantor: no monitor is named \"" + wanted + "\"; the monitors are: " + list;
}

}  // namespace win32
