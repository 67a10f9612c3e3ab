#pragma once

#include <cstdint>
#include <vector>

#include "core/colour.h"
#include "core/geometry.h"

// Where the loupe beside a marker stands and what it shows: the square of screen pixels centred on
// the marker's centre, each drawn as a block of pixels.
namespace loupe {

// Screen pixels on each side of the magnified square; odd, so that one pixel is its centre.
inline constexpr std::int32_t kLoupeSourceSide = 21;
// Device pixels per screen pixel at a panel scale of 1.
inline constexpr std::int32_t kLoupeMagnification = 8;
// Between the loupe and the square it magnifies.
inline constexpr std::int32_t kLoupeGap = 4;

struct LoupeLayout {
  // The screen pixels shown, in the window's client pixels.
  core::Rect source;
  // The loupe itself, in the window's client pixels: kLoupeSourceSide blocks of `block` pixels.
  core::Rect place;
  std::int32_t block = kLoupeMagnification;
};

// The loupe for the marker whose square is `marker`, with blocks of `block` pixels, within
// `bounds`. It stands below and right of the magnified square, which holds the marker's square;
// where it would cross the right or the bottom edge of `bounds` it goes to the left or above
// instead. It never covers the magnified square, unless `bounds` is too small to hold it
// beside it on either side.
[[nodiscard]] LoupeLayout PlaceLoupe(const core::Rect& marker, const core::Rect& bounds, std::int32_t block);

// The pixels of a loupe's source square, row by row; `kLoupeSourceSide` squared of them.
struct LoupePixels {
  std::vector<core::Colour> colours;
  [[nodiscard]] core::Colour At(std::int32_t x, std::int32_t y) const {
    return colours[static_cast<std::size_t>(y) * kLoupeSourceSide + static_cast<std::size_t>(x)];
  }
};

}  // namespace loupe
