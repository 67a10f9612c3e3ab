/*
 * Allocates a frame's pixels from SharedImages and hands the raster::Image a free callback, with
 * the allocator as its context, to return them.
 */
#include "qt/overlay/shared_frame.h"

#include <cstddef>
#include <cstdint>

#include "qt/services/shared_images.h"

namespace qt {
namespace {

void FreeSharedBlock(std::uint32_t* bits, void* images) {
  static_cast<SharedImages*>(images)->Free(reinterpret_cast<std::byte*>(bits));
}

}  // namespace

raster::Image SharedFrame(SharedImages& images, core::Size size) {
  if (size.width <= 0 || size.height <= 0) return {};
  // Widened before multiplying, so a large size cannot overflow int; 1920 by 1080 gives 8,294,400
  // bytes.
  const auto bytes =
      static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
  std::byte* memory = images.Allocate(bytes);
  if (memory == nullptr) return {};
  return raster::Image(reinterpret_cast<std::uint32_t*>(memory), size,
                       static_cast<std::ptrdiff_t>(size.width) * 4, FreeSharedBlock, &images);
}

}  // namespace qt
