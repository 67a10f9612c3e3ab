#pragma once

#include <windows.h>

#include "toolkit/dispatcher.h"
#include "toolkit/timer.h"
#include "win32/window/message_target.h"

namespace win32 {

// A single-shot timer on a message-only window of its own (SetTimer), so that it needs no other
// window and outlives none. OnTimeout runs through the dispatcher.
class Timer final : public toolkit::Timer, public MessageTarget {
 public:
  Timer(HINSTANCE instance, const toolkit::Dispatcher& dispatcher);
  ~Timer() override;

  void Start(int milliseconds) override;
  void Stop() override;
  [[nodiscard]] bool Active() const override { return active_; }

  LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  static constexpr UINT_PTR kTimerId = 1;

  const toolkit::Dispatcher& dispatcher_;
  HWND hwnd_ = nullptr;
  bool active_ = false;
};

}  // namespace win32
