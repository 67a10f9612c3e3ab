#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/geometry.h"
#include "raster/dirty_rows.h"
#include "raster/image.h"

namespace raster {

// The window shape of a colour-keyed frame: which pixels are not the key colour, kept per row as
// runs so that only changed parts of rows are scanned again, and handed out as y-x banded
// rectangles. Frame pixels, 32-bit premultiplied ARGB, key pixels core::kKeyPixel.
class ShapeScanner {
 public:
  struct Run {
    int x0 = 0;
    int x1 = 0;
    friend bool operator==(const Run&, const Run&) = default;
  };

  // Forgets every row: a frame of this size that is all key colour.
  void Reset(int width, int height);
  void RescanAll(const Image& frame);
  // Scans again the parts of rows in `changed`; the rest of each row is taken as unchanged.
  void Rescan(const Image& frame, const DirtyRows& changed);

  // The union of the non-key pixels and `extra` (child windows, in frame pixels) as y-x banded
  // rectangles: rows with equal runs form one band; each band's rectangles
  // share its top and height, are sorted left to right and neither overlap nor touch.
  [[nodiscard]] std::vector<core::Rect> Rectangles(std::span<const core::Rect> extra = {}) const;

 private:
  void RescanSpan(const std::uint32_t* row, std::vector<Run>& runs, int x0, int x1) const;

  int width_ = 0;
  std::vector<std::vector<Run>> rows_;
};

}  // namespace raster
