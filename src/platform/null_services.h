#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/cursor_position.h"
#include "platform/keyboard_state.h"
#include "platform/screen_reader.h"
#include "platform/version_source.h"

// The services where the platform offers none, such as under Qt's offscreen platform: each does
// nothing and answers as if nothing were there.
namespace platform {

// No key is down.
class NullKeyboardState final : public KeyboardState {
 public:
  [[nodiscard]] bool IsDown(Key) const override { return false; }
};

// The pointer rests at the screen's origin.
class NullCursorPosition final : public CursorPosition {
 public:
  [[nodiscard]] core::Point Position() const override { return {}; }
};

// The executable carries no version information.
class NullVersionSource final : public VersionSource {
 public:
  [[nodiscard]] std::optional<VersionResource> Read() const override { return std::nullopt; }
};

// The screen cannot be read, for the reason given.
class NullScreenReader final : public ScreenReader {
 public:
  explicit NullScreenReader(Refusal refusal = Refusal::NoScreen) : refusal_(refusal) {}
  [[nodiscard]] Refusal Availability() const override { return refusal_; }
  bool Read(const core::Rect&, std::vector<core::Colour>&) override { return false; }

 private:
  Refusal refusal_;
};

}  // namespace platform
