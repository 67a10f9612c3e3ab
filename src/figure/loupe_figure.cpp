/*
 * Paints a square of magnified pixels: each source pixel becomes a block-sized cell, then grid
 * lines and a frame round the middle cell go over them. The order matters, since each layer covers
 * part of the one before.
 */
#include "figure/loupe_figure.h"

namespace figure {
namespace {

// A colour whose low 24 bits equal kFuchsia has its lowest bit flipped, so no cell is filled with
// exactly that colour.
core::Colour Opaque(core::Colour colour) {
  return (colour & 0xFFFFFFu) == core::kFuchsia ? colour ^ 0x000001u : colour;
}

}  // namespace

void PaintLoupe(toolkit::Canvas& canvas, const core::LoupePixels& pixels, std::int32_t block) {
  constexpr std::int32_t kSide = core::kLoupeSourceSide;
  const std::int32_t size = kSide * block;
  canvas.SetBrushStyle(toolkit::BrushStyle::Solid);
  for (std::int32_t y = 0; y < kSide; ++y) {
    for (std::int32_t x = 0; x < kSide; ++x) {
      canvas.SetBrushColour(Opaque(pixels.At(x, y)));
      canvas.FillRect(x * block, y * block, (x + 1) * block, (y + 1) * block);
    }
  }
  canvas.SetBrushColour(kLoupeGridColour);
  for (std::int32_t k = 1; k < kSide; ++k) {
    canvas.FillRect(k * block, 0, k * block + 1, size);
    canvas.FillRect(0, k * block, size, k * block + 1);
  }
  // Integer division picks the middle cell; a side of 5 and a block of 8 would put the frame's
  // lines at 16 and 24.
  const std::int32_t first = (kSide / 2) * block;
  const std::int32_t last = first + block;
  canvas.SetBrushColour(kLoupeCentreColour);
  canvas.FillRect(first, first, last + 1, first + 1);
  canvas.FillRect(first, last, last + 1, last + 1);
  canvas.FillRect(first, first, first + 1, last + 1);
  canvas.FillRect(last, first, last + 1, last + 1);
  canvas.SetBrushStyle(toolkit::BrushStyle::Clear);
}

}  // namespace figure
