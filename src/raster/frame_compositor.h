#pragma once

#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/colour.h"
#include "core/geometry.h"
#include "raster/dirty_rows.h"
#include "raster/image.h"
#include "raster/shape_scanner.h"

namespace raster {

// The overlay's frame: one image of device pixels on a background of the key colour
// (core::kKeyPixel, transparent), a superset of what is drawn on it, and the window shape of its
// non-key pixels. A repaint clears and redraws only the rows it touches and reports them, for the
// present; the shape is scanned again only where frames changed since it was last asked for.
class FrameCompositor {
 public:
  // Draws inside `area` of the frame (frame pixels) and records every pixel it writes in
  // `painted`.
  using Painter = std::function<void(Image& frame, const core::Rect& area, DirtyRows& painted)>;
  // Makes an image of a size, all zeros (key colour).
  using Allocator = std::function<Image(core::Size size)>;

  // Where the frame's pixels live from the next resize on: zeroed memory of the process's own
  // unless set, or where the allocator gives a null image.
  void SetAllocator(Allocator allocate) { allocate_ = std::move(allocate); }
  // Called before the frame's pixels are written: something outside the program that reads them,
  // such as the window system after a present from shared memory, may not be done yet.
  void SetBeforeWrite(std::function<void()> wait) { before_write_ = std::move(wait); }

  // Makes the frame `size` and all key colour, unless it is that size already; true when it did.
  // The next PaintAll then reports the whole frame as changed.
  bool Resize(core::Size size);

  // The whole frame anew: what was drawn becomes key colour, then `paint` draws over it. The
  // result is what may have changed, valid until the next repaint.
  const DirtyRows& PaintAll(const Painter& paint);
  // The same within `area` only; what is drawn elsewhere stays.
  const DirtyRows& PaintArea(const core::Rect& area, const Painter& paint);
  // Fills `square` with one colour on top of the frame.
  const DirtyRows& Fill(const core::Rect& square, core::Colour colour);

  // The non-key pixels plus `children` (frame pixels) as y-x banded rectangles, when they differ
  // from the shape last handed out; nothing when they do not.
  [[nodiscard]] std::optional<std::vector<core::Rect>> NewShape(
      std::span<const core::Rect> children);
  // The next NewShape hands its shape out even when it is unchanged (a new native window).
  void ForgetShape() { shape_known_ = false; }
  // The shape last handed out.
  [[nodiscard]] const std::vector<core::Rect>& Shape() const { return shape_; }

  [[nodiscard]] const Image& Frame() const { return frame_; }
  // Writes the drawn (non-key) pixels of `area` into the same pixels of `target`, a 32-bit image;
  // what lies under key pixels there is neither read nor written.
  void WriteDrawnPixels(Image& target, const core::Rect& area) const;
  // Writes every pixel of `area` into the same pixels of `target`, a 32-bit image with alpha: key
  // pixels as transparent.
  void CopyPixels(Image& target, const core::Rect& area) const;
  [[nodiscard]] core::Rect Bounds() const { return frame_.Bounds(); }
  [[nodiscard]] bool IsKeyPixel(core::Point point) const;

 private:
  // Makes `area` key colour, writing only where something was drawn.
  void ClearToKey(const DirtyRows& area);
  // Calls visit(y, x0, x1) for each drawn run within rows [top, bottom) and columns [x0, x1).
  template <typename Visit>
  void ForEachDrawnSpan(int top, int bottom, int x0, int x1, Visit visit) const;

  void BeforeWrite() const {
    if (before_write_) before_write_();
  }

  Allocator allocate_;
  std::function<void()> before_write_;
  Image frame_;
  DirtyRows drawn_;      // a superset of the frame's non-key pixels
  DirtyRows painted_;    // scratch: what the current pass draws
  DirtyRows changed_;    // what the last repaint may have changed
  DirtyRows unscanned_;  // what changed since the shape was last scanned
  ShapeScanner scanner_;
  std::vector<core::Rect> shape_;
  bool shape_known_ = false;
  bool resized_ = false;  // the next full repaint puts all of the frame on screen
};

}  // namespace raster
