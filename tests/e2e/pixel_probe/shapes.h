#pragma once

#include <cstdint>

#include "tests/e2e/pixel_probe/image.h"

namespace pixel_probe {

// Reads a window's shapes as shape_dump prints them from standard input, and compares what each
// covers with the window's pixels on the screenshot that differ from the 0xRRGGBB background.
// Prints "ok" and returns 0, or prints the number of mismatching pixels of each kind with a few
// examples, in window coordinates, and returns 1.
// BothShapesDrawn: both shapes cover exactly the drawn pixels. InputDrawn: the bounding shape is
// the whole window (no shape) and the input shape covers exactly the drawn pixels.
enum class ShapeRule { BothShapesDrawn, InputDrawn };
[[nodiscard]] int CompareShapes(const Image& image, std::uint32_t background, const Region& window,
                                ShapeRule rule);

}  // namespace pixel_probe
