#include "qt/overlay/shared_frame.h"

#include <cstddef>

#include "qt/services/shared_images.h"

namespace qt {
namespace {

struct SharedBlock {
  qt::SharedImages* images;
  std::byte* memory;
};

void FreeSharedBlock(void* block) {
  auto* shared = static_cast<SharedBlock*>(block);
  shared->images->Free(shared->memory);
  delete shared;
}

}  // namespace

QImage SharedFrame(qt::SharedImages& images, QSize size) {
  const auto bytes =
      static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height()) * 4;
  if (bytes == 0) return {};
  std::byte* memory = images.Allocate(bytes);
  if (memory == nullptr) return {};
  return QImage(reinterpret_cast<uchar*>(memory), size.width(), size.height(), size.width() * 4,
                QImage::Format_ARGB32_Premultiplied, FreeSharedBlock,
                new SharedBlock{&images, memory});
}

}  // namespace qt
