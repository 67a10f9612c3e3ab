#pragma once

#include <cstdint>

#include "core/colour.h"

namespace raster {

enum class BrushStyle { Solid, Clear };

// What the drawing code calls, with the conventions of the desktop toolkit it was designed on:
// a 1-pixel solid pen, no antialiasing, LineTo leaves out its end pixel, Arc runs counter-clockwise
// on screen from the start radial to the end radial (the full circle when they coincide), Ellipse
// fills the box's interior unless the brush is clear, FillRect fills [left, right) x [top, bottom)
// with the brush colour. Coordinates are in the canvas's own pixels and may lie anywhere in the
// 32-bit range; what falls outside the surface is clipped.
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void SetPenColour(core::Colour colour) = 0;
  virtual void SetBrushColour(core::Colour colour) = 0;
  virtual void SetBrushStyle(BrushStyle style) = 0;
  virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
  virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
  // Box (x1, y1)-(x2, y2); start radial towards (x3, y3), end radial towards (x4, y4).
  virtual void Arc(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                   std::int32_t x3, std::int32_t y3, std::int32_t x4, std::int32_t y4) = 0;
  virtual void Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
  virtual void FillRect(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) = 0;
};

}  // namespace raster
