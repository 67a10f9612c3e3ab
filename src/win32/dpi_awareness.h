#pragma once

#include <windows.h>

namespace win32 {

// Makes every coordinate a device pixel on every monitor: per-monitor DPI awareness (version 2),
// set at run time only where the manifest did not set it. The functions are looked up in user32
// at run time, so that systems without them still start.
void UsePerMonitorDpiAwareness();

// The monitor's effective dots per inch, 96 at 100 %; the system's where the monitor's own
// cannot be asked.
[[nodiscard]] double MonitorDpi(HMONITOR monitor);

}  // namespace win32
