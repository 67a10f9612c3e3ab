#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/geometry.h"

namespace raster {

// A superset of the pixels of a surface that a paint touched, kept as at most kSpansPerRow sorted,
// disjoint runs [x0, x1) per row. Runs that would exceed the limit are joined across their
// smallest gap, so the set only ever grows towards its bounding box. Surface pixels.
class DirtyRows {
 public:
  static constexpr int kSpansPerRow = 4;
  struct Span {
    int x0 = 0;
    int x1 = 0;
    friend bool operator==(const Span&, const Span&) = default;
  };
  DirtyRows() = default;
  explicit DirtyRows(int height) { Reset(height); }

  // Forgets everything and sizes the set for a surface `height` rows high.
  void Reset(int height);
  void Clear();
  // Adds [x0, x1) on row y; y must lie in [0, height), an empty run is ignored.
  void Add(int y, int x0, int x1);
  // Adds the rectangle, cut to the surface's rows.
  void AddRect(const core::Rect& rect);
  void Merge(const DirtyRows& other);

  [[nodiscard]] int Height() const { return static_cast<int>(rows_.size()); }
  [[nodiscard]] bool Empty() const { return first_row_ >= end_row_; }
  // Rows in [FirstRow(), EndRow()) may hold runs; all others hold none.
  [[nodiscard]] int FirstRow() const { return first_row_; }
  [[nodiscard]] int EndRow() const { return end_row_; }
  [[nodiscard]] std::span<const Span> Row(int y) const;
  // The smallest rectangle that holds every run; empty (all zero) when there is none.
  [[nodiscard]] core::Rect Bounds() const;
  // Covers the set with rectangles whose rows come in bands of `band_height` rows, each band with
  // at most kSpansPerRow rectangles of the band's height. Sorted top to bottom, then left to
  // right; rectangles of one band neither overlap nor touch.
  [[nodiscard]] std::vector<core::Rect> Coarsened(int band_height) const;

 private:
  struct RowSpans {
    int count = 0;
    std::array<Span, kSpansPerRow> spans{};
  };
  static void Insert(RowSpans& row, Span span);
  // Joins `from`'s runs into `to`'s, then closes the smallest gaps until at most kSpansPerRow
  // are left.
  static void MergeRow(RowSpans& to, const RowSpans& from);
  // Widens [FirstRow(), EndRow()) to hold row y.
  void IncludeRow(int y);

  std::vector<RowSpans> rows_;
  int first_row_ = 0;
  int end_row_ = 0;
};

}  // namespace raster
