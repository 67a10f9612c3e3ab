#pragma once

#include <cstddef>
#include <cstdint>

#include "core/geometry.h"

namespace raster {

// A 32-bit image: `height` rows of `width` pixels, each row `bytes per line` bytes after the one
// above it (a multiple of 4, at least 4 * width), the first row at the top. A pixel is a
// std::uint32_t of premultiplied ARGB, 0xAARRGGBB, in native byte order: the layout of Qt's
// Format_ARGB32_Premultiplied and of a top-down 32-bit Windows DIB section. The image owns its
// pixels when it was given a deleter, which frees them when the image goes, or else views memory
// that someone else keeps (a DIB section's bits, a shared memory segment, a toolkit's buffer).
// Move-only: it never copies its pixels.
class Image {
 public:
  // Frees the pixels of an image that owns them: called once, with the first row's address and
  // the context the image was made with.
  using Deleter = void (*)(std::uint32_t* bits, void* context);

  // A null image: no pixels, 0 x 0.
  Image() = default;
  // An image of the pixels at `bits`, which it frees through `deleter` (with `context`) when it
  // goes; a view of them, which frees nothing, when `deleter` is null. A null image when `bits` is.
  Image(std::uint32_t* bits, core::Size size, std::ptrdiff_t bytes_per_line,
        Deleter deleter = nullptr, void* context = nullptr);
  // A view of pixels that someone else keeps valid for as long as the image is used.
  [[nodiscard]] static Image View(std::uint32_t* bits, core::Size size,
                                  std::ptrdiff_t bytes_per_line) {
    return Image(bits, size, bytes_per_line);
  }
  // An image of `size` whose every byte is zero, in memory of the process's own, rows 4 * width
  // bytes apart. A large zeroed allocation comes as fresh pages that the system maps on first
  // write, so the image takes memory only where it is ever written. Throws std::bad_alloc when
  // the memory cannot be had; a null image when the size has no pixels.
  [[nodiscard]] static Image Zeroed(core::Size size);

  Image(Image&& other) noexcept;
  Image& operator=(Image&& other) noexcept;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image() { Release(); }

  [[nodiscard]] bool IsNull() const { return bits_ == nullptr; }
  [[nodiscard]] std::int32_t Width() const { return size_.width; }
  [[nodiscard]] std::int32_t Height() const { return size_.height; }
  [[nodiscard]] core::Size Dimensions() const { return size_; }
  [[nodiscard]] core::Rect Bounds() const { return core::Rect{0, 0, size_.width, size_.height}; }
  [[nodiscard]] std::ptrdiff_t BytesPerLine() const { return bytes_per_line_; }
  // The bytes from the first pixel to the end of the last row.
  [[nodiscard]] std::size_t SizeInBytes() const {
    return static_cast<std::size_t>(bytes_per_line_) * static_cast<std::size_t>(size_.height);
  }

  // The first row's first pixel; nullptr for a null image.
  [[nodiscard]] std::uint32_t* Bits() { return bits_; }
  [[nodiscard]] const std::uint32_t* Bits() const { return bits_; }
  // Row y's first pixel; y must lie in [0, Height()).
  [[nodiscard]] std::uint32_t* Row(std::int32_t y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::byte*>(bits_) +
                                            y * bytes_per_line_);
  }
  [[nodiscard]] const std::uint32_t* Row(std::int32_t y) const {
    return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::byte*>(bits_) +
                                                  y * bytes_per_line_);
  }
  // The pixel at (x, y), which must lie in Bounds().
  [[nodiscard]] std::uint32_t Pixel(std::int32_t x, std::int32_t y) const { return Row(y)[x]; }

  // Sets every pixel to `pixel`.
  void Fill(std::uint32_t pixel);

 private:
  void Release();

  std::uint32_t* bits_ = nullptr;
  core::Size size_;
  std::ptrdiff_t bytes_per_line_ = 0;
  Deleter deleter_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace raster
