#pragma once

#include <cstddef>
#include <functional>
#include <span>

#include "core/geometry.h"
#include "qt/services/window_system.h"

namespace qt {

// Image memory that the program shares with the window system, put straight into a window from
// there: a frame reaches the screen without a copy into the toolkit's window buffer and without
// the toolkit clearing that buffer first.
class SharedImages {
 public:
  virtual ~SharedImages() = default;
  // A block of `bytes` that reads as zeros and that the window system can read; nullptr when it
  // cannot share memory with the program (a server on another machine). Valid until Free.
  [[nodiscard]] virtual std::byte* Allocate(std::size_t bytes) = 0;
  virtual void Free(std::byte* block) = 0;
  // Puts the rects (device pixels, within the image) of a 32-bit premultiplied ARGB image at
  // `block`, `width` pixels a row and `height` rows, into the window, which has an alpha channel,
  // with the image's top-left pixel at `origin` of the window. Returns at once: the image must not
  // change before WaitUntilRead. False, and nothing put, when `block` is not one of Allocate's.
  virtual bool Put(NativeWindow window, const std::byte* block, int width, int height,
                   std::span<const core::Rect> rects, core::Point origin) = 0;
  // Returns once the window system has read every image put so far.
  virtual void WaitUntilRead() = 0;
  // Calls `exposed` with each part of the window (device pixels) that the window system asks to
  // be drawn again, before the toolkit learns of it: the toolkit would show what its own buffer
  // holds there, which puts from shared memory leave behind. One window at a time; an empty
  // function stops the calls.
  virtual void WatchExposures(NativeWindow window,
                              std::function<void(const core::Rect&)> exposed) = 0;
};

}  // namespace qt
