#include "raster/dirty_rows.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace raster {

void DirtyRows::Reset(int height) {
  rows_.assign(static_cast<std::size_t>(std::max(height, 0)), RowSpans{});
  first_row_ = 0;
  end_row_ = 0;
}

void DirtyRows::Clear() {
  for (int y = first_row_; y < end_row_; ++y) rows_[static_cast<std::size_t>(y)].count = 0;
  first_row_ = 0;
  end_row_ = 0;
}

void DirtyRows::Insert(RowSpans& row, Span span) {
  // The common cases first: a run already covered (a paint pass adds the same rows again and
  // again), and a run right of every other one while there is room for it.
  for (int i = 0; i < row.count; ++i) {
    const Span& s = row.spans[static_cast<std::size_t>(i)];
    if (s.x0 <= span.x0 && span.x1 <= s.x1) return;
  }
  if (row.count < kSpansPerRow &&
      (row.count == 0 || row.spans[static_cast<std::size_t>(row.count - 1)].x1 < span.x0)) {
    row.spans[static_cast<std::size_t>(row.count++)] = span;
    return;
  }
  RowSpans single;
  single.count = 1;
  single.spans[0] = span;
  MergeRow(row, single);
}

void DirtyRows::MergeRow(RowSpans& to, const RowSpans& from) {
  // Both lists are sorted and disjoint: one pass joins them in order, the way two sorted lists
  // merge, and only then are the smallest gaps closed.
  std::array<Span, 2 * kSpansPerRow> joined{};
  int n = 0;
  int i = 0;
  int j = 0;
  while (i < to.count || j < from.count) {
    const bool take_to =
        j == from.count || (i < to.count && to.spans[static_cast<std::size_t>(i)].x0 <=
                                                from.spans[static_cast<std::size_t>(j)].x0);
    const Span next = take_to ? to.spans[static_cast<std::size_t>(i++)]
                              : from.spans[static_cast<std::size_t>(j++)];
    Span* last = n > 0 ? &joined[static_cast<std::size_t>(n - 1)] : nullptr;
    if (last != nullptr && next.x0 <= last->x1) {
      last->x1 = std::max(last->x1, next.x1);
    } else {
      joined[static_cast<std::size_t>(n++)] = next;
    }
  }
  while (n > kSpansPerRow) {
    // Joins the two neighbours with the smallest gap between them.
    int join = 0;
    int smallest_gap = std::numeric_limits<int>::max();
    for (int k = 0; k + 1 < n; ++k) {
      const int gap =
          joined[static_cast<std::size_t>(k + 1)].x0 - joined[static_cast<std::size_t>(k)].x1;
      if (gap < smallest_gap) {
        smallest_gap = gap;
        join = k;
      }
    }
    joined[static_cast<std::size_t>(join)].x1 = joined[static_cast<std::size_t>(join + 1)].x1;
    std::copy(joined.begin() + join + 2, joined.begin() + n, joined.begin() + join + 1);
    --n;
  }
  std::copy(joined.begin(), joined.begin() + n, to.spans.begin());
  to.count = n;
}

void DirtyRows::Add(int y, int x0, int x1) {
  if (x0 >= x1) return;
  Insert(rows_[static_cast<std::size_t>(y)], Span{x0, x1});
  IncludeRow(y);
}

void DirtyRows::IncludeRow(int y) {
  if (Empty()) {
    first_row_ = y;
    end_row_ = y + 1;
  } else {
    first_row_ = std::min(first_row_, y);
    end_row_ = std::max(end_row_, y + 1);
  }
}

void DirtyRows::AddRect(const core::Rect& rect) {
  // Right and bottom in 64 bits: a rectangle at the end of the coordinate range does not wrap.
  const int top = std::max(rect.y, 0);
  const auto bottom =
      static_cast<int>(std::min<std::int64_t>(std::int64_t{rect.y} + rect.height, Height()));
  const auto right = static_cast<int>(
      std::min<std::int64_t>(std::int64_t{rect.x} + rect.width, std::numeric_limits<int>::max()));
  for (int y = top; y < bottom; ++y) Add(y, rect.x, right);
}

void DirtyRows::Merge(const DirtyRows& other) {
  const int end = std::min(other.end_row_, Height());
  for (int y = other.first_row_; y < end; ++y) {
    const RowSpans& from = other.rows_[static_cast<std::size_t>(y)];
    if (from.count == 0) continue;
    RowSpans& to = rows_[static_cast<std::size_t>(y)];
    if (to.count != 0) {
      MergeRow(to, from);
    } else {
      // Most rows of a merge are empty on this side: the other's runs are this row's as they are.
      to = from;
    }
    IncludeRow(y);
  }
}

std::span<const DirtyRows::Span> DirtyRows::Row(int y) const {
  const RowSpans& row = rows_[static_cast<std::size_t>(y)];
  return {row.spans.data(), static_cast<std::size_t>(row.count)};
}

core::Rect DirtyRows::Bounds() const {
  int left = std::numeric_limits<int>::max();
  int right = std::numeric_limits<int>::min();
  for (int y = first_row_; y < end_row_; ++y) {
    const auto spans = Row(y);
    if (spans.empty()) continue;
    left = std::min(left, spans.front().x0);
    right = std::max(right, spans.back().x1);
  }
  if (left >= right) return core::Rect{};
  return core::Rect{left, first_row_, right - left, end_row_ - first_row_};
}

std::vector<core::Rect> DirtyRows::Coarsened(int band_height) const {
  std::vector<core::Rect> rects;
  band_height = std::max(band_height, 1);
  for (int band = first_row_ - first_row_ % band_height; band < end_row_; band += band_height) {
    RowSpans joined;
    int top = std::numeric_limits<int>::max();
    int bottom = 0;
    const int band_end = std::min(band + band_height, end_row_);
    for (int y = std::max(band, first_row_); y < band_end; ++y) {
      const RowSpans& row = rows_[static_cast<std::size_t>(y)];
      if (row.count == 0) continue;
      top = std::min(top, y);
      bottom = y + 1;
      MergeRow(joined, row);
    }
    for (int i = 0; i < joined.count; ++i) {
      const Span& s = joined.spans[static_cast<std::size_t>(i)];
      rects.push_back(core::Rect{s.x0, top, s.x1 - s.x0, bottom - top});
    }
  }
  return rects;
}

}  // namespace raster
