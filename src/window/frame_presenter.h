#pragma once

#include <QRegion>

#include "toolkit/dirty_rows.h"
#include "window/frame_compositor.h"
#include "window/repaint_cycle.h"

class QPaintDevice;
class QWidget;

namespace toolkit {

// Puts the overlay's frame on screen: hands the rows a repaint changed to Qt as one repaint of the
// window, and serves every paint event of the window from the frame, writing straight into Qt's
// backing store where it can. It never paints the frame itself.
class FramePresenter {
 public:
  // None of the three is owned; all must outlive the presenter.
  FramePresenter(QWidget& window, const FrameCompositor& frame, RepaintCycle& cycle);

  // Shows the changed rows of the frame now, when the window is visible.
  void Present(const DirtyRows& changed);
  // The paint event's work: copies `region` (logical pixels) of the frame into `store`, the
  // window's backing store when it is painted from its origin (nullptr otherwise), or else paints
  // it with a painter on the window.
  void Paint(const QRegion& region, QPaintDevice* store);

 private:
  // Writes the region into the store when that is a 32-bit image: whole rows into a window with
  // alpha, the drawn pixels alone otherwise; false when it is not such an image.
  bool CopyToStore(const QRegion& region, QPaintDevice* store);
  void DrawWithPainter(const QRegion& region);
  [[nodiscard]] QRect PaintedRect(const QRect& logical) const;

  QWidget& window_;
  const FrameCompositor& frame_;
  RepaintCycle& cycle_;
};

}  // namespace toolkit
