/*
 * Turns WM_TIMER on a message-only window into one dispatched call of OnTimeout for a Start that
 * runs out.
 */
#include "win32/window/timer.h"

#include <algorithm>
#include <functional>

namespace win32 {

Timer::Timer(HINSTANCE instance, const toolkit::Dispatcher& dispatcher) : dispatcher_(dispatcher) {
  RegisterWindowClasses(instance);
  hwnd_ = CreateTargetWindow(0, kTimerClass, L"", 0, RECT{}, HWND_MESSAGE, instance, *this);
}

Timer::~Timer() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

void Timer::Start(int milliseconds) {
  // A start while running starts afresh: SetTimer replaces the timer of the same id.
  active_ = SetTimer(hwnd_, kTimerId, static_cast<UINT>(std::max(milliseconds, 0)), nullptr) != 0;
}

void Timer::Stop() {
  if (active_) KillTimer(hwnd_, kTimerId);
  active_ = false;
}

LRESULT Timer::HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER && wparam == kTimerId) {
    // WM_TIMER repeats until killed; stopping before the handler runs also lets the handler call
    // Start and keep that new timer.
    Stop();
    if (OnTimeout) {
      // The copy keeps the callable alive should the handler assign OnTimeout while it runs.
      const std::function<void()> run = OnTimeout;
      dispatcher_.Run(run);
    }
    return 0;
  }
  // The window is gone after this message, so the destructor must not destroy it again.
  if (message == WM_NCDESTROY) hwnd_ = nullptr;
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace win32
