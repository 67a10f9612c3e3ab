#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "qt/services/font_resolution.h"
#include "qt/services/window_system.h"

// The X services where there is no X server, such as under Qt's offscreen platform: each does
// nothing and answers as if nothing were there.
namespace qt {

class NullWindowSystem final : public WindowSystem {
 public:
  void SetShape(NativeWindow, const std::vector<core::Rect>&, ShapeParts) override {}
  void ClearShape(NativeWindow, ShapeParts) override {}
  [[nodiscard]] bool HasAlphaChannel(NativeWindow) const override { return false; }
  [[nodiscard]] bool CompositorActive() const override { return false; }
  void WatchCompositor(std::function<void()>) override {}
  void WhenFrameReshaped(NativeWindow, std::function<void()>) override {}
  [[nodiscard]] bool FollowsPointerEverywhere() const override { return true; }
  std::size_t ReleaseZeroPages(std::span<const std::byte>) override { return 0; }
  void SetStayOnTop(NativeWindow, bool) override {}
};

// Xft.dpi is not set.
class NullFontResolution final : public FontResolution {
 public:
  [[nodiscard]] std::optional<std::string> XftDpi() const override { return std::nullopt; }
};

}  // namespace qt
