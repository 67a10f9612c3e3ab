#pragma once

#include "loupe/loupe_layout.h"
#include "raster/canvas.h"

namespace loupe {

inline constexpr core::Colour kLoupeGridColour = 0x808080;
inline constexpr core::Colour kLoupeCentreColour = core::kRed;

// Draws the loupe on a canvas whose (0, 0) is its top-left corner: each source pixel as a block
// of `block` pixels, a one-pixel grid line along the top and left edge of every block but the
// first row and column, and the centre block outlined. A pixel of the window's transparency key
// is drawn one step off it, so that the loupe stays opaque.
void PaintLoupe(raster::Canvas& canvas, const loupe::LoupePixels& pixels, std::int32_t block);

}  // namespace loupe
