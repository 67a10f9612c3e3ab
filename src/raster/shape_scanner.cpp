/*
 * Keeps the sorted runs of non-key pixels for each frame row and turns them into rectangles.
 * RescanAll sizes and fills the rows; Rescan then replaces the runs around changed spans, and both
 * work through RescanSpan. The runs of a row stay sorted, disjoint and non-touching, which the
 * binary searches and the row comparison in Rectangles rely on.
 */
#include "raster/shape_scanner.h"

#include <algorithm>

#include "raster/key_runs.h"

namespace raster {
namespace {

using key_runs::SkipKey;
using key_runs::SkipNonKey;

using Run = ShapeScanner::Run;

// Adds [x0, x1) to sorted, disjoint, non-touching runs.
void AddRun(std::vector<Run>& runs, int x0, int x1) {
  // Ends are exclusive, so a run with x1 equal to x0 touches and is merged. Adding [5, 8) to [0,
  // 5), [8, 10), [12, 14) leaves [0, 10), [12, 14).
  auto first = std::lower_bound(runs.begin(), runs.end(), x0,
                                [](const Run& run, int x) { return run.x1 < x; });
  auto last = first;
  while (last != runs.end() && last->x0 <= x1) {
    x0 = std::min(x0, last->x0);
    x1 = std::max(x1, last->x1);
    ++last;
  }
  first = runs.erase(first, last);
  runs.insert(first, Run{x0, x1});
}

void AppendBand(std::vector<core::Rect>& rects, std::span<const Run> runs, int top, int bottom) {
  for (const Run& run : runs)
    rects.push_back(core::Rect{run.x0, top, run.x1 - run.x0, bottom - top});
}

}  // namespace

void ShapeScanner::Reset(int width, int height) {
  width_ = width;
  rows_.assign(static_cast<std::size_t>(std::max(height, 0)), {});
}

void ShapeScanner::RescanAll(const Image& frame) {
  Reset(frame.Width(), frame.Height());
  for (int y = 0; y < frame.Height(); ++y) {
    RescanSpan(frame.Row(y), rows_[static_cast<std::size_t>(y)], 0, width_);
  }
}

void ShapeScanner::Rescan(const Image& frame, const DirtyRows& changed) {
  // Changes below the last stored row are dropped. Columns are cut to width_, so the frame must be
  // at least that wide.
  const int end_row = std::min(changed.EndRow(), static_cast<int>(rows_.size()));
  for (int y = changed.FirstRow(); y < end_row; ++y) {
    const std::uint32_t* const row = frame.Row(y);
    for (const DirtyRows::Span& span : changed.Row(y)) {
      RescanSpan(row, rows_[static_cast<std::size_t>(y)], std::max(span.x0, 0),
                 std::min(span.x1, width_));
    }
  }
}

void ShapeScanner::RescanSpan(const std::uint32_t* row, std::vector<Run>& runs, int x0,
                              int x1) const {
  if (x0 >= x1) return;
  // Runs that overlap or touch the span are scanned again whole, so that they merge correctly.
  auto first = std::lower_bound(runs.begin(), runs.end(), x0,
                                [](const Run& run, int x) { return run.x1 < x; });
  auto last = first;
  while (last != runs.end() && last->x0 <= x1) ++last;
  // With runs [2, 6) and [9, 12), a change in [6, 9) is widened to [2, 12); if the gap is now
  // filled, one run replaces both.
  if (first != last) {
    x0 = std::min(x0, first->x0);
    x1 = std::max(x1, std::prev(last)->x1);
  }
  // The first 64 runs stay on the stack; the vector takes them from the 65th on.
  Run found[64];
  std::size_t count = 0;
  std::vector<Run> overflow;
  for (int x = SkipKey(row, x0, x1); x < x1; x = SkipKey(row, x, x1)) {
    const int end = SkipNonKey(row, x, x1);
    if (count < std::size(found)) {
      found[count++] = Run{x, end};
    } else {
      overflow.push_back(Run{x, end});
    }
    x = end;
  }
  // Erasing and inserting can invalidate iterators, so first is renewed from each result. The
  // overflow runs lie right of the array's and go in behind them.
  first = runs.erase(first, last);
  first = runs.insert(first, found, found + count);
  runs.insert(first + static_cast<std::ptrdiff_t>(count), overflow.begin(), overflow.end());
}

std::vector<core::Rect> ShapeScanner::Rectangles(std::span<const core::Rect> extra) const {
  std::vector<core::Rect> rects;
  std::vector<Run> band;
  std::vector<Run> merged;
  int band_top = 0;
  const int height = static_cast<int>(rows_.size());
  // The extra step at y == height has no runs and serves to write out the last band.
  for (int y = 0; y <= height; ++y) {
    std::span<const Run> runs;
    if (y < height) {
      runs = rows_[static_cast<std::size_t>(y)];
      bool any_extra = false;
      for (const core::Rect& r : extra) {
        const int x0 = std::max(r.x, 0);
        const int x1 = std::min(r.x + r.width, width_);
        if (y < r.y || y >= r.y + r.height || x0 >= x1) continue;
        if (!any_extra) merged.assign(runs.begin(), runs.end());
        any_extra = true;
        AddRun(merged, x0, x1);
      }
      if (any_extra) runs = merged;
    }
    // If rows 0 to 2 hold [3, 7) and row 3 is empty, y = 3 writes the rectangle at (3, 0), 4 wide
    // and 3 high.
    if (y < height && std::equal(runs.begin(), runs.end(), band.begin(), band.end())) continue;
    AppendBand(rects, band, band_top, y);
    // A copy is needed because runs may view merged, which a later row overwrites.
    band.assign(runs.begin(), runs.end());
    band_top = y;
  }
  return rects;
}

}  // namespace raster
