#pragma once

#include <cstdint>

#include "core/colour.h"
#include "raster/canvas.h"

namespace figure {

// The "+" of a point marker on the marker's own canvas (origin at its top-left corner): a
// horizontal stroke across the middle row, then a vertical stroke down the middle column.
void PaintMarkerGlyph(raster::Canvas& canvas, std::int32_t width, std::int32_t height,
                      core::Colour cross);

}  // namespace figure
