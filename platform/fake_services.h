/*
 * Stands in for the platform services without a window system: a test sets the keys, pointer
 * position or version data that the code under test will read, and afterwards inspects the
 * recorded window calls and the read count.
 */
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "platform/cursor_position.h"
#include "platform/keyboard_state.h"
#include "platform/version_source.h"
#include "platform/window_system.h"

// Test doubles for the platform services: plain state that a test sets and inspects.
namespace platform {

class FakeKeyboardState final : public KeyboardState {
 public:
  void SetDown(Key key, bool down) {
    if (down) {
      down_.insert(key);
    } else {
      // Erasing a key that is not in the set does nothing, so releasing a key twice is harmless.
      down_.erase(key);
    }
  }
  void ReleaseAll() { down_.clear(); }
  [[nodiscard]] bool IsDown(Key key) const override { return down_.contains(key); }

 private:
  std::set<Key> down_;
};

class FakeCursorPosition final : public CursorPosition {
 public:
  ScreenPoint position;
  [[nodiscard]] ScreenPoint Position() const override { return position; }
};

class FakeWindowSystem final : public WindowSystem {
 public:
  struct ShapeCall {
    NativeWindow window = 0;
    std::vector<Rect> rects;
  };
  struct StayOnTopCall {
    NativeWindow window = 0;
    bool on_top = false;
  };

  std::vector<ShapeCall> shape_calls;
  // Holds one entry per call in call order, repeats included, so a test can detect redundant
  // requests.
  std::vector<StayOnTopCall> stay_on_top_calls;

  void SetShape(NativeWindow window, const std::vector<Rect>& rects) override {
    shape_calls.push_back({window, rects});
  }
  void SetStayOnTop(NativeWindow window, bool on_top) override {
    stay_on_top_calls.push_back({window, on_top});
  }
};

class FakeVersionSource final : public VersionSource {
 public:
  // Left empty, it plays an executable without version information; Read still counts the call.
  std::optional<VersionResource> resource;
  // How often Read was called, for callers that must read afresh each time.
  mutable int read_count = 0;

  [[nodiscard]] std::optional<VersionResource> Read() const override {
    ++read_count;
    return resource;
  }
};

}  // namespace platform
