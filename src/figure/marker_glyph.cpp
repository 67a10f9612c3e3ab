/*
 * Strokes a plus sign through the middle of the given size, halving by integer division, so a
 * width of 9 uses column 4.
 */
#include "figure/marker_glyph.h"

namespace figure {

void PaintMarkerGlyph(raster::Canvas& canvas, std::int32_t width, std::int32_t height,
                      core::Colour cross) {
  canvas.SetBrushColour(cross);
  canvas.SetPenColour(cross);
  canvas.MoveTo(0, height / 2);
  canvas.LineTo(width, height / 2);
  canvas.MoveTo(width / 2, 0);
  canvas.LineTo(width / 2, height);
}

}  // namespace figure
