/*
 * Keeps an off-screen frame whose unpainted pixels hold the key colour, and tracks in row spans
 * what each paint changed. Resize comes first, as it allocates the frame and sizes the row sets.
 * Painting and filling add their changes to unscanned_, which NewShape hands to the scanner. They
 * return a reference to changed_, which the next paint overwrites.
 */
#include "toolkit/frame_compositor.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace toolkit {
namespace {

constexpr std::uint32_t kKeyArgb = ToArgb(kFuchsia);

// Right and bottom are exclusive: left 10 with width 5 gives 15, where QRect::right() gives 14.
DirtyRows::Rect ToRowsRect(const QRect& rect) {
  return DirtyRows::Rect{rect.left(), rect.top(), rect.left() + rect.width(),
                         rect.top() + rect.height()};
}

}  // namespace

bool FrameCompositor::Resize(QSize size) {
  if (frame_.size() == size && !frame_.isNull()) return false;
  frame_ = QImage(size, QImage::Format_RGB32);
  frame_.fill(kKeyArgb);
  for (DirtyRows* rows : {&drawn_, &painted_, &changed_, &unscanned_}) rows->Reset(size.height());
  scanner_.Reset(size.width(), size.height());
  unscanned_.AddRect(ToRowsRect(frame_.rect()));
  resized_ = true;
  return true;
}

void FrameCompositor::ClearToKey(const DirtyRows& area) {
  for (int y = area.FirstRow(); y < area.EndRow(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(frame_.scanLine(y));
    for (const DirtyRows::Span& span : area.Row(y)) {
      std::fill(row + span.x0, row + span.x1, kKeyArgb);
    }
  }
}

const DirtyRows& FrameCompositor::PaintAll(const Painter& paint) {
  changed_.Clear();
  if (resized_) {
    // Nothing of the new frame is on screen yet.
    changed_.AddRect(ToRowsRect(frame_.rect()));
    resized_ = false;
  }
  // Old and new pixels both count: a mark moving from columns 0-9 to 5-14 changes 0-14.
  changed_.Merge(drawn_);
  ClearToKey(drawn_);
  painted_.Clear();
  paint(frame_, frame_.rect(), painted_);
  changed_.Merge(painted_);
  std::swap(drawn_, painted_);
  unscanned_.Merge(changed_);
  return changed_;
}

const DirtyRows& FrameCompositor::PaintArea(const QRect& area, const Painter& paint) {
  changed_.Clear();
  const QRect clipped = area.intersected(frame_.rect());
  if (clipped.isEmpty()) return changed_;
  changed_.AddRect(ToRowsRect(clipped));
  ClearToKey(changed_);
  painted_.Clear();
  paint(frame_, clipped, painted_);
  // Merged, not swapped, because drawings outside the area remain and the next PaintAll must still
  // clear them.
  drawn_.Merge(painted_);
  unscanned_.Merge(changed_);
  return changed_;
}

const DirtyRows& FrameCompositor::Fill(const QRect& square, Color color) {
  changed_.Clear();
  const QRect clipped = square.intersected(frame_.rect());
  if (clipped.isEmpty()) return changed_;
  changed_.AddRect(ToRowsRect(clipped));
  const std::uint32_t argb = ToArgb(color);
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(frame_.scanLine(y));
    std::fill(row + clipped.left(), row + clipped.left() + clipped.width(), argb);
  }
  drawn_.Merge(changed_);
  unscanned_.Merge(changed_);
  return changed_;
}

// Returns a shape only when it differs from the last one returned, so the caller must apply it: an
// unchanged shape is not handed out again. The first call returns even an empty one.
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

// The point must lie inside the frame; the mask leaves alpha out of the comparison.
bool FrameCompositor::IsKeyPixel(QPoint point) const {
  return (frame_.pixel(point) & 0xFFFFFFu) == (kKeyArgb & 0xFFFFFFu);
}

}  // namespace toolkit
