#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "qt/services/shared_images.h"

struct xcb_connection_t;

namespace qt {

class XcbEventWatch;

// Shared images on X11: System V shared memory segments attached to the server with the MIT-SHM
// extension, put into windows of 32 bits a pixel. Usable where the server has the extension,
// stores pixels in this machine's byte order and can attach the program's memory (it runs on the
// same machine); Allocate says nullptr elsewhere. Over a connection that outlives this object, Qt's
// own for the completion and exposure events, which are seen while a QCoreApplication runs
// (without one, WaitUntilRead asks the server each time).
class X11SharedImages final : public SharedImages {
 public:
  explicit X11SharedImages(xcb_connection_t& connection);
  ~X11SharedImages() override;
  X11SharedImages(const X11SharedImages&) = delete;
  X11SharedImages& operator=(const X11SharedImages&) = delete;

  [[nodiscard]] std::byte* Allocate(std::size_t bytes) override;
  void Free(std::byte* block) override;
  bool Put(NativeWindow window, const std::byte* block, int width, int height,
           std::span<const core::Rect> rects, core::Point origin) override;
  void WaitUntilRead() override;
  void WatchExposures(NativeWindow window, std::function<void(const core::Rect&)> exposed) override;

 private:
  struct Segment {
    std::byte* memory = nullptr;
    std::uint32_t id = 0;  // the server's name for it
  };

  xcb_connection_t* connection_;
  bool usable_ = false;
  std::vector<Segment> segments_;
  std::uint32_t gc_ = 0;  // made on the first window put into; every such window is 32 bits deep
  bool unread_ = false;   // a put may not have been read yet
  // The segment and the sequence number (its low 16 bits, as events carry it) of the last
  // request of the last put, which asks the server to report when it is done.
  std::uint32_t last_segment_ = 0;
  std::uint16_t last_put_ = 0;
  std::unique_ptr<XcbEventWatch> completion_watch_;
  std::unique_ptr<XcbEventWatch> expose_watch_;
};

}  // namespace qt
