#pragma once

#include <cstddef>
#include <cstdint>

#include "core/geometry.h"
#include "raster/canvas.h"
#include "raster/dirty_rows.h"
#include "raster/image.h"
#include "raster/raster.h"

namespace raster {

// A Canvas that draws into a 32-bit image (premultiplied ARGB, the key colour as core::kKeyPixel)
// with its own rasteriser, so every pixel follows the desktop toolkit's conventions and coordinates
// anywhere in the 32-bit range cost only what lands inside the clip. Canvas (0, 0) lies at `origin`
// of the image; only pixels inside `clip` (image coordinates, cut to the image) are written, and
// added to `touched_rows` when one is given. The pen starts black at (0, 0), the brush white and
// solid.
class RasterCanvas final : public Canvas {
 public:
  RasterCanvas(Image& image, core::Point origin, const core::Rect& clip,
               DirtyRows* touched_rows = nullptr);

  void SetPenColour(core::Colour colour) override { pen_.SetColour(colour); }
  void SetBrushColour(core::Colour colour) override { brush_.SetColour(colour); }
  void SetBrushStyle(BrushStyle style) override { brush_style_ = style; }
  void MoveTo(std::int32_t x, std::int32_t y) override;
  void LineTo(std::int32_t x, std::int32_t y) override;
  void Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
           std::int32_t y3, std::int32_t x4, std::int32_t y4) override;
  void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
  void FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom) override;

 private:
  // Writes the runs it receives in one colour and adds them to the touched rows.
  class Ink final : public raster::SpanSink {
   public:
    Ink(RasterCanvas& canvas, core::Colour colour)
        : canvas_(canvas), argb_(core::ToFramePixel(colour)) {}
    void SetColour(core::Colour colour) { argb_ = core::ToFramePixel(colour); }
    void Span(std::int64_t y, std::int64_t x0, std::int64_t x1) override;

   private:
    RasterCanvas& canvas_;
    std::uint32_t argb_;
  };

  [[nodiscard]] raster::Point ToImage(std::int32_t x, std::int32_t y) const;
  [[nodiscard]] raster::Box ToImage(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                    std::int32_t y2) const;

  std::byte* bits_;
  std::ptrdiff_t bytes_per_line_;
  core::Point origin_;
  raster::Clip clip_;
  DirtyRows* touched_rows_;
  Ink pen_{*this, core::kBlack};
  Ink brush_{*this, core::kWhite};
  BrushStyle brush_style_ = BrushStyle::Solid;
  raster::Point pen_position_;
};

}  // namespace raster
