#pragma once

#include <QEvent>

#include <cstdint>
#include <optional>

#include "platform/cursor_position.h"

namespace qt {

// The pointer as the input event being handled saw it: while the program handles a key event, the
// position the window system recorded for that key, so that a program running behind its input
// still takes a snapshot where the key went down; otherwise, and when that key is no longer known,
// the pointer now.
//
// It learns of events through Observe, which the overlay's key preview calls for every event of the
// application before the window's key handlers run.
class EventCursorPosition final : public platform::CursorPosition {
 public:
  explicit EventCursorPosition(const platform::CursorPosition& source) : source_(source) {}

  [[nodiscard]] core::Point Position() const override;
  [[nodiscard]] std::optional<core::Point> AtKeyEvent(std::uint64_t time) const override {
    return source_.AtKeyEvent(time);
  }

  void Observe(const QEvent& event);

 private:
  const platform::CursorPosition& source_;
  // The time stamp of the key event being handled; none once another input event came.
  std::optional<std::uint64_t> key_time_;
};

}  // namespace qt
