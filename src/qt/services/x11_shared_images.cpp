#include "qt/services/x11_shared_images.h"

#include <QCoreApplication>

#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <utility>

#include "qt/services/xcb_event_watch.h"

namespace qt {
namespace {

constexpr std::uint8_t kDepth = 32;

bool StoresPixelsAsThisMachine(const xcb_setup_t& setup) {
  const bool lsb_first = setup.image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
  if (lsb_first != (std::endian::native == std::endian::little)) return false;
  for (auto formats = xcb_setup_pixmap_formats_iterator(&setup); formats.rem > 0;
       xcb_format_next(&formats)) {
    if (formats.data->depth == kDepth) return formats.data->bits_per_pixel == 32;
  }
  return false;
}

}  // namespace

X11SharedImages::X11SharedImages(xcb_connection_t& connection) : connection_(&connection) {
  xcb_shm_query_version_reply_t* version =
      xcb_shm_query_version_reply(connection_, xcb_shm_query_version(connection_), nullptr);
  usable_ = version != nullptr && StoresPixelsAsThisMachine(*xcb_get_setup(connection_));
  std::free(version);
  // Events are seen as Qt's event loop reads them, so only while there is one.
  if (!usable_ || QCoreApplication::instance() == nullptr) return;
  // The server reports when it is done with the last image of a put; seen here as Qt's event loop
  // reads it, that spares the next write a round trip to the server.
  const std::uint8_t completion =
      xcb_get_extension_data(connection_, &xcb_shm_id)->first_event + XCB_SHM_COMPLETION;
  completion_watch_ =
      std::make_unique<XcbEventWatch>([this, completion](std::uint8_t type, const void* event) {
        if (type != completion || !unread_) return;
        const auto* done = static_cast<const xcb_shm_completion_event_t*>(event);
        if (done->shmseg == last_segment_ && done->sequence == last_put_) unread_ = false;
      });
}

X11SharedImages::~X11SharedImages() {
  completion_watch_.reset();
  while (!segments_.empty()) Free(segments_.back().memory);
  if (gc_ != 0) xcb_free_gc(connection_, gc_);
  xcb_flush(connection_);
}

std::byte* X11SharedImages::Allocate(std::size_t bytes) {
  if (!usable_ || bytes == 0) return nullptr;
  const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (id < 0) return nullptr;
  void* memory = shmat(id, nullptr, 0);
  if (memory == reinterpret_cast<void*>(-1)) {
    shmctl(id, IPC_RMID, nullptr);
    return nullptr;
  }
  const std::uint32_t segment = xcb_generate_id(connection_);
  xcb_generic_error_t* error = xcb_request_check(
      connection_, xcb_shm_attach_checked(connection_, segment, static_cast<std::uint32_t>(id), 1));
  // Both sides are attached now (or the server never will be): the segment goes away with the
  // last detach, also should the program end without freeing it.
  shmctl(id, IPC_RMID, nullptr);
  if (error != nullptr) {
    std::free(error);
    shmdt(memory);
    return nullptr;
  }
  segments_.push_back({static_cast<std::byte*>(memory), segment});
  return static_cast<std::byte*>(memory);
}

void X11SharedImages::Free(std::byte* block) {
  const auto segment = std::find_if(segments_.begin(), segments_.end(),
                                    [block](const Segment& s) { return s.memory == block; });
  if (segment == segments_.end()) return;
  // The server may still read a put from it.
  WaitUntilRead();
  xcb_shm_detach(connection_, segment->id);
  xcb_flush(connection_);
  shmdt(segment->memory);
  segments_.erase(segment);
}

bool X11SharedImages::Put(NativeWindow window, const std::byte* block, int width, int height,
                          std::span<const core::Rect> rects, core::Point origin) {
  const auto segment = std::find_if(segments_.begin(), segments_.end(),
                                    [block](const Segment& s) { return s.memory == block; });
  if (segment == segments_.end()) return false;
  const auto drawable = static_cast<xcb_drawable_t>(window);
  if (gc_ == 0) {
    gc_ = xcb_generate_id(connection_);
    xcb_create_gc(connection_, gc_, drawable, 0, nullptr);
  }
  if (rects.empty()) return true;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const core::Rect& rect = rects[i];
    // The server handles a client's requests in order: the last one done, all are.
    const bool last = i + 1 == rects.size();
    const xcb_void_cookie_t put = xcb_shm_put_image(
        connection_, drawable, gc_, static_cast<std::uint16_t>(width),
        static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(rect.x),
        static_cast<std::uint16_t>(rect.y), static_cast<std::uint16_t>(rect.width),
        static_cast<std::uint16_t>(rect.height), static_cast<std::int16_t>(rect.x + origin.x),
        static_cast<std::int16_t>(rect.y + origin.y), kDepth, XCB_IMAGE_FORMAT_Z_PIXMAP,
        last ? 1 : 0, segment->id, 0);
    if (last) last_put_ = static_cast<std::uint16_t>(put.sequence);
  }
  xcb_flush(connection_);
  last_segment_ = segment->id;
  unread_ = true;
  return true;
}

void X11SharedImages::WaitUntilRead() {
  if (!unread_) return;
  // Once the server answers a later request, it has read every put.
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
  unread_ = false;
}

void X11SharedImages::WatchExposures(NativeWindow window,
                                     std::function<void(const core::Rect&)> exposed) {
  expose_watch_.reset();
  if (!exposed || QCoreApplication::instance() == nullptr) return;
  expose_watch_ = std::make_unique<XcbEventWatch>(
      [window, exposed = std::move(exposed)](std::uint8_t type, const void* event) {
        if (type != XCB_EXPOSE) return;
        const auto* expose = static_cast<const xcb_expose_event_t*>(event);
        if (expose->window != window) return;
        exposed({expose->x, expose->y, expose->width, expose->height});
      });
}

}  // namespace qt
