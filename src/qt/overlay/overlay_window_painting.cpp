// The overlay window's frame on its way to the screen: repaints, paced while a drag holds the
// pointer, the new shape and the present of what changed, the presents again a compositing
// manager needs, Qt's paint events, and the release of blank memory pages.
#include <QBackingStore>
#include <QPaintEvent>
#include <cstddef>
#include <span>

#include "qt/overlay/child_areas.h"
#include "qt/overlay/overlay_window.h"
#include "qt/overlay/shared_frame.h"
#include "qt/services/shared_images.h"

namespace qt {

void OverlayWindow::UseSharedFrame() {
  qt::SharedImages* shared = window_system_.Shared();
  // Only a window with alpha takes its frame from shared memory; one without is shaped to its
  // drawn pixels, which Qt's path writes alone.
  if (shared == nullptr || !testAttribute(Qt::WA_TranslucentBackground)) return;
  frame_.SetAllocator([shared](core::Size size) { return SharedFrame(*shared, size); });
  frame_.SetBeforeWrite([shared] { shared->WaitUntilRead(); });
  shared_ = shared;
  // Without a compositing manager every shape change uncovers parts of the window, which Qt's
  // path draws anyway.
  const SharedWindowPath path{.images = shared,
                              .open = [this] { return shaper_.BeneathCompositor(); },
                              .native_window = [this] { return NativeId(); }};
  presenter_.SetSharedPath(path, [this] { return ChildAreas::Of(*this).DeviceRects(); });
  fields_.SetPath(path);
}

void OverlayWindow::Repaint() {
  if (router_.Captured() == nullptr) {
    repaint_owed_ = false;
    painter_.Repaint();
    return;
  }
  repaint_owed_ = true;
  drag_pacer_.Request(*this);
}

void OverlayWindow::RepaintOwed() {
  if (!repaint_owed_) return;
  repaint_owed_ = false;
  painter_.Repaint();
}

void OverlayWindow::ShapeAndPresent(const raster::DirtyRows& changed) {
  shaper_.FrameChanged(router_.Captured() != nullptr);
  presenter_.Present(changed);
}

void OverlayWindow::PresentAgain(const std::vector<core::Rect>& drawn) {
  PresentDrawn(drawn);
  present_again_later_.start();
}

void OverlayWindow::PresentDrawn(const std::vector<core::Rect>& drawn) {
  raster::DirtyRows rows(frame_.Frame().Height());
  for (const core::Rect& rect : drawn) rows.AddRect(rect);
  presenter_.Present(rows);
}

void OverlayWindow::EndDragShapes() {
  if (router_.Captured() != nullptr) return;
  RepaintOwed();
  shaper_.DragEnded();
  release_blank_later_.start();
}

void OverlayWindow::ReleaseBlankPages() {
  const auto release = [this](const void* bits, std::size_t bytes) {
    window_system_.ReleaseZeroPages(std::span(static_cast<const std::byte*>(bits), bytes));
  };
  const raster::Image& frame = frame_.Frame();
  if (!frame.IsNull()) release(frame.Bits(), frame.SizeInBytes());
  // Qt's buffer of a window with an alpha channel is cleared to transparent wherever it is
  // repainted, the whole of it at the first paint.
  QBackingStore* store = backingStore();
  QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
  if (device != nullptr && device->devType() == QInternal::Image) {
    const auto& image = static_cast<const QImage&>(*device);
    release(image.constBits(), static_cast<std::size_t>(image.sizeInBytes()));
  }
}

void OverlayWindow::paintEvent(QPaintEvent* event) {
  // Only copies the frame; the paint pass itself never runs inside Qt's paint event.
  QPoint offset;
  QPaintDevice* store = redirected(&offset);
  presenter_.Paint(event->region(), offset.isNull() ? store : nullptr);
  const QRect painted = event->region().boundingRect();
  if (4LL * painted.width() * painted.height() >= 1LL * width() * height()) {
    release_blank_later_.start();
  }
  // An expose is served from the frame; only a frame of the wrong size needs a new one.
  if (cycle_.CurrentPhase() != toolkit::RepaintCycle::Phase::Presenting &&
      frame_.Frame().Dimensions() != DeviceSize()) {
    RequestRepaint();
  }
}

}  // namespace qt
