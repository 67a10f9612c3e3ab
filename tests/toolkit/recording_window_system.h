/*
 * Stands in for the real window system and keeps the requests in call order, so that tests can
 * check them afterwards.
 */
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/window_system.h"

namespace toolkit {

// A WindowSystem that records what the overlay asks of it.
class RecordingWindowSystem final : public platform::WindowSystem {
 public:
  void SetShape(platform::NativeWindow window, const std::vector<platform::Rect>& rects) override {
    shapes.emplace_back(window, rects);
    // Runs after the call is recorded, so the hook finds it as the last entry. An empty hook is
    // skipped, since calling it would throw.
    if (on_set_shape) on_set_shape();
  }
  void SetStayOnTop(platform::NativeWindow window, bool on_top) override {
    stay_on_top.emplace_back(window, on_top);
  }

  std::vector<std::pair<platform::NativeWindow, std::vector<platform::Rect>>> shapes;
  std::vector<std::pair<platform::NativeWindow, bool>> stay_on_top;
  std::function<void()> on_set_shape;
};

}  // namespace toolkit
