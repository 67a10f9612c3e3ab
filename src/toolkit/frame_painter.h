#pragma once

#include <functional>
#include <vector>

#include "core/colour.h"
#include "core/geometry.h"
#include "raster/dirty_rows.h"
#include "raster/frame_compositor.h"
#include "raster/image.h"
#include "toolkit/paint_box.h"
#include "toolkit/repaint_cycle.h"

namespace toolkit {

// Paints the paint boxes into the frame, in stacking order, and hands on what changed: the whole
// frame, one box's square, or a fill, in the caller's stack, or one repaint posted to the event
// loop for any number of requests. The repaint cycle keeps a repaint from running inside another.
class FramePainter {
 public:
  // Runs an event handler (of a box's paint, or a posted repaint).
  using Guard = std::function<void(const std::function<void()>&)>;
  struct Window {
    // The frame size the window needs now.
    std::function<core::Size()> device_size;
    // Shapes the window and presents what a repaint changed.
    std::function<void(const raster::DirtyRows& changed)> show;
    // Runs a function later, from the event loop.
    std::function<void(std::function<void()>)> post;
  };

  // None of the three is owned; all must outlive the painter. `boxes` are in stacking order.
  FramePainter(raster::FrameCompositor& frame, RepaintCycle& cycle,
               const std::vector<PaintBox*>& boxes, Guard guard, Window window);

  void Repaint();
  void RepaintBox(const PaintBox& box);
  // Fills the box's square with `colour` on top of the frame; a repaint requested before runs
  // first, so that it does not wipe the fill.
  void FillBox(const PaintBox& box, core::Colour colour);
  void RequestRepaint();

  // The box's square cut to the frame.
  [[nodiscard]] core::Rect BoxRect(const PaintBox& box) const;

 private:
  void PaintBoxes(raster::Image& frame, const core::Rect& area, raster::DirtyRows& painted);

  raster::FrameCompositor& frame_;
  RepaintCycle& cycle_;
  const std::vector<PaintBox*>& boxes_;
  Guard guard_;
  Window window_;
};

}  // namespace toolkit
