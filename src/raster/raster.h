#pragma once

#include <cstdint>

// Exact rasterisation of lines, ellipse outlines, ellipse interiors and arcs with the desktop
// toolkit's pixel conventions, clipped analytically: the work done is proportional to the pixels
// inside the clip, however far outside it the figure's coordinates lie. All coordinates are
// surface pixels; pixel (x, y) covers [x, x + 1) x [y, y + 1).
namespace raster {

// [left, right) x [top, bottom).
struct Clip {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
};

// A box given by two opposite corners, in either order. Right and bottom are exclusive.
struct Box {
  std::int64_t x1 = 0;
  std::int64_t y1 = 0;
  std::int64_t x2 = 0;
  std::int64_t y2 = 0;
};

struct Point {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// Receives the pixels drawn as horizontal runs [x0, x1) on row y, always inside the clip.
class SpanSink {
 public:
  virtual ~SpanSink() = default;
  virtual void Span(std::int64_t y, std::int64_t x0, std::int64_t x1) = 0;
};

// The 1-pixel line from `from` towards `to`, leaving out the pixel at `to`. The minor coordinate
// is rounded to nearest, an exact half towards `from`.
void Line(Point from, Point to, const Clip& clip, SpanSink& pen);

// The ellipse that touches the box's first and last columns and rows. Pixels whose centres lie
// inside the ellipse through the box's outer edges form the figure; `outline` gets its
// 8-connected border, `interior` (when given) the pixels inside that border.
void Ellipse(const Box& box, const Clip& clip, SpanSink& outline, SpanSink* interior);

// The part of Ellipse's outline from the radial towards `start` counter-clockwise on screen to the
// radial towards `end`, both inclusive; the whole outline when the two radials coincide. A point
// at the box's centre counts as the radial pointing right.
void Arc(const Box& box, Point start, Point end, const Clip& clip, SpanSink& pen);

}  // namespace raster
