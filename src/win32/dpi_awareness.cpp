#include "win32/dpi_awareness.h"

namespace win32 {
namespace {

// A function of a system library, or null where the system lacks it. The cast goes through a
// function type without parameters, which any function pointer may be converted to and from.
template <typename Function>
[[nodiscard]] Function Lookup(const wchar_t* library, const char* name) {
  HMODULE module = GetModuleHandleW(library);
  if (module == nullptr) module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

void UsePerMonitorDpiAwareness() {
  using GetContext = DPI_AWARENESS_CONTEXT(WINAPI*)();
  using SameContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT);
  using SetContext = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
  const auto get = Lookup<GetContext>(L"user32.dll", "GetThreadDpiAwarenessContext");
  const auto same = Lookup<SameContext>(L"user32.dll", "AreDpiAwarenessContextsEqual");
  const auto set = Lookup<SetContext>(L"user32.dll", "SetProcessDpiAwarenessContext");
  if (get == nullptr || same == nullptr || set == nullptr) return;
  if (!same(get(), DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) {
    set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  }
}

double MonitorDpi(HMONITOR monitor) {
  // GetDpiForMonitor with MDT_EFFECTIVE_DPI (0), from Windows 8.1 on.
  using MonitorDpiFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  const auto for_monitor = Lookup<MonitorDpiFunction>(L"shcore.dll", "GetDpiForMonitor");
  UINT x = 0;
  UINT y = 0;
  if (for_monitor != nullptr && monitor != nullptr && for_monitor(monitor, 0, &x, &y) == S_OK &&
      x > 0) {
    return static_cast<double>(x);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 96;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<double>(dpi) : 96.0;
}

}  // namespace win32
