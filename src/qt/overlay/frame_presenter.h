#pragma once

#include <QRect>
#include <QRegion>
#include <functional>
#include <utility>
#include <vector>

#include "core/geometry.h"
#include "qt/overlay/shared_window_path.h"
#include "raster/dirty_rows.h"
#include "raster/frame_compositor.h"
#include "toolkit/repaint_cycle.h"

class QPaintDevice;
class QWidget;

namespace qt {

// Puts the overlay's frame on screen: hands the rows a repaint changed to Qt as one repaint of the
// window, or puts them straight into a window with alpha when the frame lies in memory shared with
// the window system; and serves every paint event of the window from the frame, writing straight
// into Qt's backing store where it can. It never paints the frame itself.
class FramePresenter {
 public:
  // Where the child widgets lie (device pixels), which Qt paints.
  using ChildAreas = std::function<std::vector<core::Rect>()>;

  // None of the three is owned; all must outlive the presenter.
  FramePresenter(QWidget& window, const raster::FrameCompositor& frame,
                 toolkit::RepaintCycle& cycle);

  // Shows the changed rows of the frame now, when the window is visible.
  void Present(const raster::DirtyRows& changed);
  // The paint event's work: copies `region` (logical pixels) of the frame into `store`, the
  // window's backing store when it is painted from its origin (nullptr otherwise), or else paints
  // it with a painter on the window.
  void Paint(const QRegion& region, QPaintDevice* store);
  // Presents through shared memory from now on, while the path is open and the frame is one of
  // the images' blocks. Only for a window with alpha: one without is shaped to its drawn pixels,
  // which Qt's path writes alone.
  void SetSharedPath(SharedWindowPath path, ChildAreas child_areas) {
    shared_ = std::move(path);
    child_areas_ = std::move(child_areas);
  }

 private:
  // Writes the region into the store when that is a 32-bit image: whole rows into a window with
  // alpha, the drawn pixels alone otherwise; false when it is not such an image.
  bool CopyToStore(const QRegion& region, QPaintDevice* store);
  // Puts the bands (frame pixels) but the child widgets' areas into the window from shared
  // memory; false when the frame cannot go that way.
  bool PutShared(const std::vector<core::Rect>& bands);
  void DrawWithPainter(const QRegion& region);
  // The frame pixels that paint a rectangle of logical pixels.
  [[nodiscard]] core::Rect PaintedRect(const QRect& logical) const;

  QWidget& window_;
  const raster::FrameCompositor& frame_;
  toolkit::RepaintCycle& cycle_;
  SharedWindowPath shared_;
  ChildAreas child_areas_;
};

}  // namespace qt
