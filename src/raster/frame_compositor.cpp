#include "raster/frame_compositor.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

#include "raster/key_runs.h"

namespace raster {
namespace {

// An image of `size` all key colour. A large zeroed allocation comes as fresh pages that the
// system maps on first write, so the frame takes memory only where something was ever drawn.
QImage ZeroedFrame(QSize size) {
  static_assert(core::kKeyPixel == 0, "zeroed memory reads as key pixels");
  const auto pixels =
      static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
  if (pixels == 0) return QImage(size, QImage::Format_ARGB32_Premultiplied);
  void* memory = std::calloc(pixels, 4);
  if (memory == nullptr) throw std::bad_alloc();
  return QImage(
      static_cast<uchar*>(memory), size.width(), size.height(), size.width() * 4,
      QImage::Format_ARGB32_Premultiplied, [](void* block) { std::free(block); }, memory);
}

DirtyRows::Rect ToRowsRect(const QRect& rect) {
  return DirtyRows::Rect{rect.left(), rect.top(), rect.left() + rect.width(),
                         rect.top() + rect.height()};
}

}  // namespace

bool FrameCompositor::Resize(QSize size) {
  if (frame_.size() == size && !frame_.isNull()) return false;
  // The old frame goes first: both at once would take twice the memory.
  frame_ = QImage();
  if (allocate_) frame_ = allocate_(size);
  if (frame_.isNull()) frame_ = ZeroedFrame(size);
  for (DirtyRows* rows : {&drawn_, &painted_, &changed_, &unscanned_}) rows->Reset(size.height());
  // The new frame is all key colour, which is what the reset scanner holds: nothing of it needs a
  // scan, and none of its pages is touched until something is drawn there.
  scanner_.Reset(size.width(), size.height());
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
  uchar* const bits = frame_.bits();  // one detach check, not one a row
  const qsizetype bytes_per_line = frame_.bytesPerLine();
  for (int y = std::max(area.FirstRow(), drawn_.FirstRow());
       y < std::min(area.EndRow(), drawn_.EndRow()); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(bits + y * bytes_per_line);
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
    changed_.AddRect(ToRowsRect(frame_.rect()));
    resized_ = false;
  }
  changed_.Merge(drawn_);
  unscanned_.Merge(drawn_);
  ClearToKey(drawn_);
  painted_.Clear();
  paint(frame_, frame_.rect(), painted_);
  changed_.Merge(painted_);
  unscanned_.Merge(painted_);
  std::swap(drawn_, painted_);
  return changed_;
}

const DirtyRows& FrameCompositor::PaintArea(const QRect& area, const Painter& paint) {
  changed_.Clear();
  const QRect clipped = area.intersected(frame_.rect());
  if (clipped.isEmpty()) return changed_;
  BeforeWrite();
  changed_.AddRect(ToRowsRect(clipped));
  ClearToKey(changed_);
  painted_.Clear();
  paint(frame_, clipped, painted_);
  drawn_.Merge(painted_);
  unscanned_.Merge(changed_);
  return changed_;
}

const DirtyRows& FrameCompositor::Fill(const QRect& square, core::Colour colour) {
  changed_.Clear();
  const QRect clipped = square.intersected(frame_.rect());
  if (clipped.isEmpty()) return changed_;
  BeforeWrite();
  changed_.AddRect(ToRowsRect(clipped));
  const std::uint32_t argb = core::ToFramePixel(colour);
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(frame_.scanLine(y));
    std::fill(row + clipped.left(), row + clipped.left() + clipped.width(), argb);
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

void FrameCompositor::WriteDrawnPixels(QImage& target, const QRect& area) const {
  const QRect cut = area.intersected(frame_.rect()).intersected(target.rect());
  if (cut.isEmpty()) return;
  ForEachDrawnSpan(
      cut.top(), cut.bottom() + 1, cut.left(), cut.left() + cut.width(),
      [&](int y, int x0, int x1) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(frame_.constScanLine(y));
        auto* to = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
        for (int x = key_runs::SkipKey(from, x0, x1); x < x1; x = key_runs::SkipKey(from, x, x1)) {
          const int run_end = key_runs::SkipNonKey(from, x, x1);
          std::copy(from + x, from + run_end, to + x);
          x = run_end;
        }
      });
}

void FrameCompositor::CopyPixels(QImage& target, const QRect& area) const {
  const QRect cut = area.intersected(frame_.rect()).intersected(target.rect());
  if (cut.isEmpty()) return;
  // Key pixels are written without reading the frame where nothing was drawn.
  for (int y = cut.top(); y <= cut.bottom(); ++y) {
    auto* to = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
    std::fill(to + cut.left(), to + cut.left() + cut.width(), core::kKeyPixel);
  }
  ForEachDrawnSpan(cut.top(), cut.bottom() + 1, cut.left(), cut.left() + cut.width(),
                   [&](int y, int x0, int x1) {
                     const auto* from =
                         reinterpret_cast<const std::uint32_t*>(frame_.constScanLine(y));
                     auto* to = reinterpret_cast<std::uint32_t*>(target.scanLine(y));
                     std::copy(from + x0, from + x1, to + x0);
                   });
}

bool FrameCompositor::IsKeyPixel(QPoint point) const {
  // Where nothing was drawn the answer is known without touching the frame's memory.
  bool drawn = false;
  ForEachDrawnSpan(point.y(), point.y() + 1, point.x(), point.x() + 1,
                   [&](int, int, int) { drawn = true; });
  return !drawn || key_runs::IsKey(reinterpret_cast<const std::uint32_t*>(
                       frame_.constScanLine(point.y()))[point.x()]);
}

}  // namespace raster
