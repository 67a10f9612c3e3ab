#pragma once

#include <cstdint>

#include "platform/screen_reader.h"

struct xcb_connection_t;

namespace qt {

// Reads the root window of the first X screen with GetImage, over an open connection that
// outlives this object. Without a compositing manager the root window holds what the screen
// shows, the overlay's figures included. Only the usual true-colour formats (24 or 32 bits deep,
// 32 bits a pixel) are read; on any other the screen counts as refused.
class X11ScreenReader final : public platform::ScreenReader {
 public:
  explicit X11ScreenReader(xcb_connection_t& connection);

  [[nodiscard]] Refusal Availability() const override { return refusal_; }
  bool Read(const core::Rect& area, std::vector<core::Colour>& colours) override;
  void Prefetch(const core::Rect& area) override;
  ~X11ScreenReader() override;
  X11ScreenReader(const X11ScreenReader&) = delete;
  X11ScreenReader& operator=(const X11ScreenReader&) = delete;

 private:
  // The part of `area` on the root window.
  [[nodiscard]] core::Rect OnScreen(const core::Rect& area) const;
  void DiscardPrefetch();

  xcb_connection_t* connection_;
  std::uint32_t root_ = 0;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  bool lsb_first_ = true;
  Refusal refusal_ = Refusal::None;
  // The GetImage request sent by Prefetch and not yet answered, and the area it asked for.
  bool prefetching_ = false;
  unsigned int prefetch_sequence_ = 0;
  core::Rect prefetch_area_{};
};

}  // namespace qt
