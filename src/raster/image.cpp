/*
 * Hands one pixel buffer from image to image so that a single owner frees it: a move takes the
 * pointer, size, stride and deleter together and leaves the source null, and releasing a null
 * image does nothing.
 */
#include "raster/image.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

namespace raster {

Image::Image(std::uint32_t* bits, core::Size size, std::ptrdiff_t bytes_per_line, Deleter deleter,
             void* context)
    : bits_(bits), deleter_(deleter), context_(context) {
  // Size and stride stay zero here whatever was passed, so loops over a null image's rows never
  // run.
  if (bits_ == nullptr) return;
  size_ = size;
  bytes_per_line_ = bytes_per_line;
}

Image Image::Zeroed(core::Size size) {
  // Widened before multiplying: 50000 x 50000 gives 2500000000, which would overflow a 32-bit int.
  // A negative side counts as 0.
  const auto pixels = static_cast<std::size_t>(std::max(size.width, 0)) *
                      static_cast<std::size_t>(std::max(size.height, 0));
  if (pixels == 0) return Image();
  void* memory = std::calloc(pixels, sizeof(std::uint32_t));
  if (memory == nullptr) throw std::bad_alloc();
  return Image(
      static_cast<std::uint32_t*>(memory), size,
      static_cast<std::ptrdiff_t>(size.width) * static_cast<std::ptrdiff_t>(sizeof(std::uint32_t)),
      [](std::uint32_t* bits, void*) { std::free(bits); });
}

Image::Image(Image&& other) noexcept
    : bits_(std::exchange(other.bits_, nullptr)),
      size_(std::exchange(other.size_, core::Size{})),
      bytes_per_line_(std::exchange(other.bytes_per_line_, 0)),
      deleter_(std::exchange(other.deleter_, nullptr)),
      context_(std::exchange(other.context_, nullptr)) {}

Image& Image::operator=(Image&& other) noexcept {
  // Without this, a self-move would free the pixels and end up null.
  if (this == &other) return *this;
  Release();
  bits_ = std::exchange(other.bits_, nullptr);
  size_ = std::exchange(other.size_, core::Size{});
  bytes_per_line_ = std::exchange(other.bytes_per_line_, 0);
  deleter_ = std::exchange(other.deleter_, nullptr);
  context_ = std::exchange(other.context_, nullptr);
  return *this;
}

void Image::Release() {
  // A view's pixels are someone else's.
  if (bits_ != nullptr && deleter_ != nullptr) deleter_(bits_, context_);
  bits_ = nullptr;
  size_ = core::Size{};
  bytes_per_line_ = 0;
  deleter_ = nullptr;
  context_ = nullptr;
}

void Image::Fill(std::uint32_t pixel) {
  // Goes row by row because the stride may exceed the width; padding bytes stay untouched.
  for (std::int32_t y = 0; y < size_.height; ++y) {
    std::uint32_t* const row = Row(y);
    std::fill(row, row + size_.width, pixel);
  }
}

}  // namespace raster
