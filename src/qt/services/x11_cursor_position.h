#pragma once

#include <array>
#include <memory>

#include "platform/cursor_position.h"

struct _XDisplay;

namespace qt {

class XcbEventWatch;

// The pointer's position on the root window (XQueryPointer), over an open connection that
// outlives this object. With a Qt application running, it also remembers where the pointer was at
// each of the latest key events read from Qt's connection: an X key event carries the pointer's
// root position at the moment of the key.
class X11CursorPosition final : public platform::CursorPosition {
 public:
  explicit X11CursorPosition(_XDisplay& display);
  ~X11CursorPosition() override;
  X11CursorPosition(const X11CursorPosition&) = delete;
  X11CursorPosition& operator=(const X11CursorPosition&) = delete;

  [[nodiscard]] core::Point Position() const override;
  [[nodiscard]] std::optional<core::Point> AtKeyEvent(std::uint64_t time) const override;

  // Remembers a key event of the X server's time TIME with the pointer at POINT; the oldest of
  // the remembered ones gives way.
  void RememberKeyEvent(std::uint32_t time, core::Point point);

 private:
  struct KeyEvent {
    std::uint32_t time = 0;
    core::Point point;
  };

  _XDisplay* display_;
  // More than a busy program falls behind by in practice; a key beyond them reads as unknown.
  std::array<std::optional<KeyEvent>, 16> key_events_{};
  std::size_t next_ = 0;
  std::unique_ptr<XcbEventWatch> key_watch_;
};

}  // namespace qt
