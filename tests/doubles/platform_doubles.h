#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/colour.h"
#include "core/geometry.h"
#include "platform/cursor_position.h"
#include "qt/services/font_resolution.h"
#include "platform/keyboard_state.h"
#include "platform/screen_reader.h"
#include "qt/services/shared_images.h"
#include "platform/version_source.h"
#include "qt/services/window_system.h"

// The test doubles of the platform services, one of each for every test: plain state that a test
// sets and inspects.
namespace doubles {

class FakeKeyboardState final : public platform::KeyboardState {
 public:
  [[nodiscard]] bool IsDown(platform::Key key) const override { return down_.contains(key); }
  void Press(platform::Key key) { down_.insert(key); }
  void Release(platform::Key key) { down_.erase(key); }
  // Exactly these keys are down.
  void Hold(std::initializer_list<platform::Key> keys) { down_ = keys; }

 private:
  std::set<platform::Key> down_;
};

class FakeCursorPosition final : public platform::CursorPosition {
 public:
  [[nodiscard]] core::Point Position() const override {
    ++reads;
    return position;
  }

  core::Point position;
  // How often Position was asked.
  mutable int reads = 0;
};

// Records what the window is asked to do. Of the shapes only the last one and their number are
// kept, so that a long run stays small.
class RecordingWindowSystem final : public qt::WindowSystem {
 public:
  struct ShapeCall {
    qt::NativeWindow window = 0;
    std::vector<core::Rect> rects;
    qt::ShapeParts parts = qt::ShapeParts::Both;
  };
  struct StayOnTopCall {
    qt::NativeWindow window = 0;
    bool on_top = false;
    friend bool operator==(const StayOnTopCall&, const StayOnTopCall&) = default;
  };

  void SetShape(qt::NativeWindow window, const std::vector<core::Rect>& rects,
                qt::ShapeParts parts) override {
    last_shape = ShapeCall{window, rects, parts};
    if (parts != qt::ShapeParts::Input) {
      bounding = rects;
      bounding_cleared = false;
    }
    if (parts != qt::ShapeParts::Bounding) {
      input = rects;
      input_cleared = false;
    }
    ++shape_count;
    if (on_set_shape) on_set_shape();
  }
  void ClearShape(qt::NativeWindow, qt::ShapeParts parts) override {
    if (parts != qt::ShapeParts::Input) {
      bounding.clear();
      bounding_cleared = true;
    }
    if (parts != qt::ShapeParts::Bounding) {
      input.clear();
      input_cleared = true;
    }
  }
  [[nodiscard]] bool HasAlphaChannel(qt::NativeWindow) const override {
    return alpha_channel;
  }
  [[nodiscard]] bool CompositorActive() const override { return compositor; }
  void WatchCompositor(std::function<void()> changed) override {
    compositor_changed = std::move(changed);
  }
  void WhenFrameReshaped(qt::NativeWindow, std::function<void()> taken) override {
    frame_reshaped = std::move(taken);
  }
  [[nodiscard]] bool FollowsPointerEverywhere() const override { return !xwayland; }
  std::size_t ReleaseZeroPages(std::span<const std::byte> buffer) override {
    released_buffers.push_back(buffer);
    return 0;
  }
  // The window manager's frame takes the window's new bounding shape.
  void ReshapeFrame() {
    if (auto taken = std::exchange(frame_reshaped, {})) taken();
  }
  // A compositing manager starts or stops.
  void SetCompositor(bool active) {
    compositor = active;
    if (compositor_changed) compositor_changed();
  }
  void SetStayOnTop(qt::NativeWindow window, bool on_top) override {
    stay_on_top_calls.push_back({window, on_top});
  }
  [[nodiscard]] qt::SharedImages* Shared() override { return shared; }

  std::optional<ShapeCall> last_shape;
  // The shapes as the window has them now.
  std::vector<core::Rect> bounding;
  std::vector<core::Rect> input;
  // A shape removed: all of the window shows, or takes input.
  bool bounding_cleared = false;
  bool input_cleared = false;
  int shape_count = 0;
  // The buffers handed to ReleaseZeroPages, in order.
  std::vector<std::span<const std::byte>> released_buffers;
  // The server is XWayland: it sees the pointer only over X windows.
  bool xwayland = false;
  // Waits for the frame's next bounding shape, as WhenFrameReshaped asked.
  std::function<void()> frame_reshaped;
  bool alpha_channel = true;
  bool compositor = false;
  std::function<void()> compositor_changed;
  std::vector<StayOnTopCall> stay_on_top_calls;
  // Called after each shape is recorded.
  std::function<void()> on_set_shape;
  qt::SharedImages* shared = nullptr;
};

// Shared images in the process's own memory that record each put, and when the program waited
// for the window system to read them.
class FakeSharedImages final : public qt::SharedImages {
 public:
  struct PutCall {
    qt::NativeWindow window = 0;
    std::vector<core::Rect> rects;
    core::Point origin;
    // Each rect's pixels as the put found them, row by row, one rect after the other.
    std::vector<std::uint32_t> pixels;
  };

  [[nodiscard]] std::byte* Allocate(std::size_t bytes) override {
    if (refuse) return nullptr;
    blocks.push_back(std::make_unique<std::byte[]>(bytes));
    return blocks.back().get();
  }
  void Free(std::byte* block) override {
    std::erase_if(blocks, [block](const auto& b) { return b.get() == block; });
  }
  bool Put(qt::NativeWindow window, const std::byte* block, int width, int,
           std::span<const core::Rect> rects, core::Point origin) override {
    if (std::none_of(blocks.begin(), blocks.end(),
                     [block](const auto& b) { return b.get() == block; })) {
      return false;
    }
    PutCall call{window, {rects.begin(), rects.end()}, origin, {}};
    const auto* image = reinterpret_cast<const std::uint32_t*>(block);
    for (const core::Rect& r : rects) {
      for (int y = r.y; y < r.y + r.height; ++y) {
        const std::uint32_t* row = image + static_cast<std::ptrdiff_t>(y) * width;
        call.pixels.insert(call.pixels.end(), row + r.x, row + r.x + r.width);
      }
    }
    puts.push_back(std::move(call));
    events.emplace_back("put");
    unread = true;
    return true;
  }
  void WaitUntilRead() override {
    if (unread) events.emplace_back("wait");
    unread = false;
  }
  void WatchExposures(qt::NativeWindow window,
                      std::function<void(const core::Rect&)> exposed) override {
    exposure_window = window;
    exposures = std::move(exposed);
  }

  // Allocate refuses, as for a server on another machine.
  bool refuse = false;
  std::vector<std::unique_ptr<std::byte[]>> blocks;
  std::vector<PutCall> puts;
  // "put" and "wait" (for puts not yet read) in order.
  std::vector<std::string> events;
  bool unread = false;
  qt::NativeWindow exposure_window = 0;
  std::function<void(const core::Rect&)> exposures;
};

class FakeFontResolution final : public qt::FontResolution {
 public:
  FakeFontResolution() = default;
  explicit FakeFontResolution(std::optional<std::string> xft_dpi) : xft_dpi(std::move(xft_dpi)) {}
  [[nodiscard]] std::optional<std::string> XftDpi() const override { return xft_dpi; }

  std::optional<std::string> xft_dpi;
};

class FakeVersionSource final : public platform::VersionSource {
 public:
  [[nodiscard]] std::optional<platform::VersionResource> Read() const override {
    ++read_count;
    return resource;
  }

  std::optional<platform::VersionResource> resource;
  // How often Read was called, for callers that must read afresh each time.
  mutable int read_count = 0;
};

// A screen whose pixel at (x, y) has a colour of its own, or one that cannot be read.
class FakeScreenReader final : public platform::ScreenReader {
 public:
  [[nodiscard]] static core::Colour PatternAt(std::int32_t x, std::int32_t y) {
    return core::MakeColour(static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 59),
                            static_cast<std::uint8_t>(0x40 + (x + y) % 64));
  }
  [[nodiscard]] Refusal Availability() const override { return refusal; }
  bool Read(const core::Rect& area, std::vector<core::Colour>& colours) override {
    ++reads;
    if (refusal != Refusal::None) return false;
    colours.clear();
    for (std::int32_t y = area.y; y < area.y + area.height; ++y) {
      for (std::int32_t x = area.x; x < area.x + area.width; ++x)
        colours.push_back(PatternAt(x, y));
    }
    return true;
  }

  Refusal refusal = Refusal::None;
  int reads = 0;
};

}  // namespace doubles
