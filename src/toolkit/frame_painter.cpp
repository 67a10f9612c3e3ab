/*
 * Has the paint boxes draw into the frame and shows the result through window_. Whole and partial
 * repaints both go through PaintBoxes, while FillBox writes a colour without calling a box's
 * handler. cycle_ decides whether a repaint may run now or has to be posted.
 */
#include "toolkit/frame_painter.h"

#include <utility>

#include "raster/raster_canvas.h"

namespace toolkit {

FramePainter::FramePainter(raster::FrameCompositor& frame, RepaintCycle& cycle,
                           const std::vector<PaintBox*>& boxes, Guard guard, Window window)
    : frame_(frame),
      cycle_(cycle),
      boxes_(boxes),
      guard_(std::move(guard)),
      window_(std::move(window)) {}

core::Rect FramePainter::BoxRect(const PaintBox& box) const {
  const core::Rect bounds = frame_.Bounds();
  return core::ClipToFrame({box.Left, box.Top, box.Width, box.Height}, bounds.width, bounds.height);
}

void FramePainter::PaintBoxes(raster::Image& frame, const core::Rect& area,
                              raster::DirtyRows& painted) {
  cycle_.BeginPass();
  // Boxes draw in list order, so a later one covers an earlier one where they overlap.
  for (PaintBox* box : boxes_) {
    const core::Rect clip = core::Intersected(BoxRect(*box), area);
    if (core::IsEmpty(clip) || !box->OnPaint) continue;
    // The origin is the box's own corner, not the clip's: with Left at -10, canvas column 0 lies
    // at frame column -10.
    raster::RasterCanvas canvas(frame, core::Point{box->Left, box->Top}, clip, &painted);
    guard_([&] { box->OnPaint(canvas); });
  }
  // Posted rather than run here, because this pass is still inside the frame's paint call.
  if (cycle_.EndPass()) RequestRepaint();
}

void FramePainter::Repaint() {
  if (!cycle_.MayRepaintNow()) return;
  frame_.Resize(window_.device_size());
  window_.show(
      frame_.PaintAll([this](raster::Image& frame, const core::Rect& area,
                             raster::DirtyRows& painted) { PaintBoxes(frame, area, painted); }));
}

void FramePainter::RepaintBox(const PaintBox& box) {
  if (!cycle_.MayRepaintNow()) return;
  if (frame_.Resize(window_.device_size())) {
    Repaint();
    return;
  }
  const core::Rect square = BoxRect(box);
  if (core::IsEmpty(square)) return;
  // Other boxes that reach into the square are drawn again too, cut to it.
  window_.show(frame_.PaintArea(
      square, [this](raster::Image& frame, const core::Rect& area, raster::DirtyRows& painted) {
        PaintBoxes(frame, area, painted);
      }));
}

void FramePainter::FillBox(const PaintBox& box, core::Colour colour) {
  // A repaint asked for before the fill runs first: run later, it would wipe the fill at once.
  if (cycle_.RunPostedEarly() || frame_.Resize(window_.device_size())) Repaint();
  // Read after Resize, since BoxRect cuts the box to the frame's current bounds.
  const core::Rect square = BoxRect(box);
  if (core::IsEmpty(square)) return;
  window_.show(frame_.Fill(square, colour));
}

void FramePainter::RequestRepaint() {
  if (!cycle_.Post()) return;
  // The lambda holds this, so the painter must still exist when the window runs it.
  window_.post([this] {
    if (cycle_.TakePost()) guard_([this] { Repaint(); });
  });
}

}  // namespace toolkit
