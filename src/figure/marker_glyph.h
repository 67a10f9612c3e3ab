#pragma once

#include <cstdint>

#include "toolkit/canvas.h"
#include "core/colour.h"

namespace overlay {

// The "+" of a point marker on the marker's own canvas (origin at its top-left corner): a
// horizontal stroke across the middle row, then a vertical stroke down the middle column.
void PaintMarkerGlyph(toolkit::Canvas& canvas, std::int32_t width, std::int32_t height,
                      toolkit::Color cross);

}  // namespace overlay
