#include "raster/frame_compositor.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "raster/key_runs.h"

namespace raster {
namespace {

// An image of `size` all key colour. A large zeroed allocation comes as fresh pages that the
// system maps on first write, so the frame takes memory only where something was ever drawn.
Image ZeroedFrame(core::Size size) {
  static_assert(core::kKeyPixel == 0, "zeroed memory reads as key pixels");
  return Image::Zeroed(size);
}

}  // namespace

bool FrameCompositor::Resize(core::Size size) {
  if (frame_.Dimensions() == size && !frame_.IsNull()) return false;
  // The old frame goes first: both at once would take twice the memory.
  frame_ = Image();
  if (allocate_) frame_ = allocate_(size);
  if (frame_.IsNull()) frame_ = ZeroedFrame(size);
  for (DirtyRows* rows : {&drawn_, &painted_, &changed_, &unscanned_}) rows->Reset(size.height);
  // The new frame is all key colour, which is what the reset scanner holds: nothing of it needs a
  // scan, and none of its pages is touched until something is drawn there.
  scanner_.Reset(size.width, size.height);
  resized_ = true;
  return true;
}

template <typename Visit>
void FrameCompositor::ForEachDrawnSpan(int top, int bottom, int x0, int x1, Visit visit) const {
  const int first = std::max(top, drawn_.FirstRow());
  const int end = std::min(bottom, drawn_.EndRow());
  for (int y = first; y < end; ++y) {
    for (const DirtyRows::Span& span : drawn_.Row(y)) {
      const int from = std::max(span.x0, x0);
      const int to = std::min(span.x1, x1);
      if (from < to) visit(y, from, to);
    }
  }
}

void FrameCompositor::ClearToKey(const DirtyRows& area) {
  // Outside what was drawn the frame is key colour already, and its pages may never have been
  // touched: only drawn pixels are written.
  for (int y = std::max(area.FirstRow(), drawn_.FirstRow());
       y < std::min(area.EndRow(), drawn_.EndRow()); ++y) {
    std::uint32_t* const row = frame_.Row(y);
    for (const DirtyRows::Span& span : area.Row(y)) {
      if (&area == &drawn_) {
        // A whole repaint clears exactly what was drawn.
        std::fill(row + span.x0, row + span.x1, core::kKeyPixel);
        continue;
      }
      ForEachDrawnSpan(y, y + 1, span.x0, span.x1, [row](int, int from, int to) {
        std::fill(row + from, row + to, core::kKeyPixel);
      });
    }
  }
}

const DirtyRows& FrameCompositor::PaintAll(const Painter& paint) {
  BeforeWrite();
  changed_.Clear();
  if (resized_) {
    // Nothing of the new frame is on screen yet.
    changed_.AddRect(frame_.Bounds());
    resized_ = false;
  }
  changed_.Merge(drawn_);
  unscanned_.Merge(drawn_);
  ClearToKey(drawn_);
  painted_.Clear();
  paint(frame_, frame_.Bounds(), painted_);
  changed_.Merge(painted_);
  unscanned_.Merge(painted_);
  std::swap(drawn_, painted_);
  return changed_;
}

const DirtyRows& FrameCompositor::PaintArea(const core::Rect& area, const Painter& paint) {
  changed_.Clear();
  const core::Rect clipped = core::Intersected(area, frame_.Bounds());
  if (core::IsEmpty(clipped)) return changed_;
  BeforeWrite();
  changed_.AddRect(clipped);
  ClearToKey(changed_);
  painted_.Clear();
  paint(frame_, clipped, painted_);
  drawn_.Merge(painted_);
  unscanned_.Merge(changed_);
  return changed_;
}

const DirtyRows& FrameCompositor::Fill(const core::Rect& square, core::Colour colour) {
  changed_.Clear();
  const core::Rect clipped = core::Intersected(square, frame_.Bounds());
  if (core::IsEmpty(clipped)) return changed_;
  BeforeWrite();
  changed_.AddRect(clipped);
  const std::uint32_t argb = core::ToFramePixel(colour);
  for (int y = clipped.y; y < clipped.y + clipped.height; ++y) {
    std::uint32_t* const row = frame_.Row(y);
    std::fill(row + clipped.x, row + clipped.x + clipped.width, argb);
  }
  drawn_.Merge(changed_);
  unscanned_.Merge(changed_);
  return changed_;
}

std::optional<std::vector<core::Rect>> FrameCompositor::NewShape(
    std::span<const core::Rect> children) {
  scanner_.Rescan(frame_, unscanned_);
  unscanned_.Clear();
  std::vector<core::Rect> shape = scanner_.Rectangles(children);
  if (shape_known_ && shape == shape_) return std::nullopt;
  shape_ = std::move(shape);
  shape_known_ = true;
  return shape_;
}

void FrameCompositor::WriteDrawnPixels(Image& target, const core::Rect& area) const {
  const core::Rect cut =
      core::Intersected(core::Intersected(area, frame_.Bounds()), target.Bounds());
  if (core::IsEmpty(cut)) return;
  ForEachDrawnSpan(cut.y, cut.y + cut.height, cut.x, cut.x + cut.width, [&](int y, int x0, int x1) {
    const std::uint32_t* const from = frame_.Row(y);
    std::uint32_t* const to = target.Row(y);
    for (int x = key_runs::SkipKey(from, x0, x1); x < x1; x = key_runs::SkipKey(from, x, x1)) {
      const int run_end = key_runs::SkipNonKey(from, x, x1);
      std::copy(from + x, from + run_end, to + x);
      x = run_end;
    }
  });
}

void FrameCompositor::CopyPixels(Image& target, const core::Rect& area) const {
  const core::Rect cut =
      core::Intersected(core::Intersected(area, frame_.Bounds()), target.Bounds());
  if (core::IsEmpty(cut)) return;
  // Key pixels are written without reading the frame where nothing was drawn.
  for (int y = cut.y; y < cut.y + cut.height; ++y) {
    std::uint32_t* const to = target.Row(y);
    std::fill(to + cut.x, to + cut.x + cut.width, core::kKeyPixel);
  }
  ForEachDrawnSpan(cut.y, cut.y + cut.height, cut.x, cut.x + cut.width, [&](int y, int x0, int x1) {
    const std::uint32_t* const from = frame_.Row(y);
    std::copy(from + x0, from + x1, target.Row(y) + x0);
  });
}

bool FrameCompositor::IsKeyPixel(core::Point point) const {
  // Where nothing was drawn the answer is known without touching the frame's memory.
  bool drawn = false;
  ForEachDrawnSpan(point.y, point.y + 1, point.x, point.x + 1,
                   [&](int, int, int) { drawn = true; });
  return !drawn || key_runs::IsKey(frame_.Pixel(point.x, point.y));
}

}  // namespace raster
