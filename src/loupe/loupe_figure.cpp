/*
 * Paints in three passes, the blocks, the grid and the centre outline, each over the one before,
 * so the later pass wins where they overlap.
 */
#include "loupe/loupe_figure.h"

namespace loupe {
namespace {

core::Colour Opaque(core::Colour colour) {
  // Flipping the lowest bit moves one channel by a single step, so 0xFF00FF is drawn as 0xFF00FE;
  // the mask leaves any bits above the 24 colour bits out of the comparison.
  return (colour & 0xFFFFFFu) == core::kFuchsia ? colour ^ 0x000001u : colour;
}

}  // namespace

void PaintLoupe(raster::Canvas& canvas, const loupe::LoupePixels& pixels, std::int32_t block) {
  constexpr std::int32_t kSide = loupe::kLoupeSourceSide;
  const std::int32_t size = kSide * block;
  canvas.SetBrushStyle(raster::BrushStyle::Solid);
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
  // With blocks of 8 pixels this gives first = 10 * 8 = 80 and last = 88, so the right and bottom
  // strokes cover the grid lines of the next blocks.
  const std::int32_t first = (kSide / 2) * block;
  const std::int32_t last = first + block;
  canvas.SetBrushColour(kLoupeCentreColour);
  canvas.FillRect(first, first, last + 1, first + 1);
  canvas.FillRect(first, last, last + 1, last + 1);
  canvas.FillRect(first, first, first + 1, last + 1);
  canvas.FillRect(last, first, last + 1, last + 1);
  canvas.SetBrushStyle(raster::BrushStyle::Clear);
}

}  // namespace loupe
