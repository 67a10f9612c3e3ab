/*
 * Turns canvas calls into runs of pixels in the image. Each call first shifts its coordinates to
 * image pixels in 64 bits, then the raster functions or FillRect cut the figure to clip_, and
 * Ink::Span stores what is left. Span checks no bounds itself, so its callers must have clipped
 * already.
 */
#include "raster/raster_canvas.h"

#include <algorithm>

namespace raster {

RasterCanvas::RasterCanvas(Image& image, core::Point origin, const core::Rect& clip,
                           DirtyRows* touched_rows)
    : bits_(reinterpret_cast<std::byte*>(image.Bits())),
      bytes_per_line_(image.BytesPerLine()),
      origin_(origin),
      touched_rows_(touched_rows) {
  const core::Rect cut = core::Intersected(clip, image.Bounds());
  // An empty cut leaves clip_ at its zero defaults, an area that holds no pixel.
  if (!core::IsEmpty(cut)) {
    clip_ = raster::Clip{cut.x, cut.y, std::int64_t{cut.x} + cut.width,
                         std::int64_t{cut.y} + cut.height};
  }
  pen_position_ = raster::Point{origin.x, origin.y};
}

void RasterCanvas::Ink::Span(std::int64_t y, std::int64_t x0, std::int64_t x1) {
  // The line length is in bytes, so the row is found before the cast; x0 and x1 then count 32-bit
  // pixels.
  auto* row = reinterpret_cast<std::uint32_t*>(canvas_.bits_ + y * canvas_.bytes_per_line_);
  std::fill(row + x0, row + x1, argb_);
  if (canvas_.touched_rows_ != nullptr) {
    canvas_.touched_rows_->Add(static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1));
  }
}

raster::Point RasterCanvas::ToImage(std::int32_t x, std::int32_t y) const {
  // Widening x before the addition keeps it from overflowing: 2147483647 with an origin of 10
  // gives 2147483657.
  return raster::Point{std::int64_t{x} + origin_.x, std::int64_t{y} + origin_.y};
}

raster::Box RasterCanvas::ToImage(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                  std::int32_t y2) const {
  const raster::Point a = ToImage(x1, y1);
  const raster::Point b = ToImage(x2, y2);
  return raster::Box{a.x, a.y, b.x, b.y};
}

void RasterCanvas::MoveTo(std::int32_t x, std::int32_t y) {
  pen_position_ = ToImage(x, y);
}

void RasterCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const raster::Point to = ToImage(x, y);
  raster::Line(pen_position_, to, clip_, pen_);
  // Line leaves out the pixel at its end, so the next LineTo draws it as its first and joints are
  // drawn once.
  pen_position_ = to;
}

void RasterCanvas::Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                       std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4) {
  raster::Arc(ToImage(x1, y1, x2, y2), ToImage(x3, y3), ToImage(x4, y4), clip_, pen_);
}

void RasterCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  raster::Ellipse(ToImage(x1, y1, x2, y2), clip_, pen_,
                  brush_style_ == BrushStyle::Solid ? &brush_ : nullptr);
}

void RasterCanvas::FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                            std::int32_t bottom) {
  const raster::Point a = ToImage(left, top);
  const raster::Point b = ToImage(right, bottom);
  const std::int64_t x0 = std::max(a.x, clip_.left);
  const std::int64_t x1 = std::min(b.x, clip_.right);
  const std::int64_t y0 = std::max(a.y, clip_.top);
  const std::int64_t y1 = std::min(b.y, clip_.bottom);
  // Unlike a Box, reversed corners are not swapped: they leave x0 >= x1 or an empty loop over y,
  // and nothing is drawn.
  if (x0 >= x1) return;
  for (std::int64_t y = y0; y < y1; ++y) brush_.Span(y, x0, x1);
}

}  // namespace raster
