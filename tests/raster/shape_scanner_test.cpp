/*
 * Checks ShapeScanner against a plain pixel-by-pixel reading of the same frame, and DirtyRows
 * against worked values. Seeded random figures go through a canvas that notes the touched runs in
 * a DirtyRows. The scanner then turns the pixels that differ from the key into rectangles, either
 * from the whole frame or from the changed runs alone. The incremental path depends on every pixel
 * change, clearing as well as drawing, being in the runs handed to Rescan.
 */
#include "raster/shape_scanner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/geometry.h"
#include "raster/dirty_rows.h"
#include "raster/image.h"
#include "raster/raster_canvas.h"
#include "tests/raster/shape_coverage.h"

namespace raster {
namespace {


const std::uint32_t kKey = core::kKeyPixel;

// Draws a few random figures, recording what it touched.
void DrawRandomFigures(Image& frame, DirtyRows& touched, std::mt19937& random) {
  // Coordinates reach 20 pixels past each side, so figures also cross the edges: for a frame 61
  // wide, x runs from -20 to 81.
  std::uniform_int_distribution<int> x(-20, frame.Width() + 20);
  std::uniform_int_distribution<int> y(-20, frame.Height() + 20);
  std::uniform_int_distribution<int> kind(0, 3);
  std::uniform_int_distribution<int> count(0, 5);
  const core::Colour colors[] = {core::kRed, core::kLime, core::kAqua, core::kBlack,
                                 core::kFuchsia};
  // Both ends are included, so the upper bound must stay the last index of `colors`.
  std::uniform_int_distribution<int> color(0, 4);
  RasterCanvas canvas(frame, core::Point{0, 0}, frame.Bounds(), &touched);
  // The count can be 0, which leaves the frame all key and tests the empty shape too.
  for (int n = count(random); n > 0; --n) {
    canvas.SetPenColour(colors[color(random)]);
    canvas.SetBrushColour(colors[color(random)]);
    switch (kind(random)) {
      case 0:
        // The order in which the arguments draw their numbers is unspecified in C++, so one seed
        // may give other figures with another compiler.
        canvas.MoveTo(x(random), y(random));
        canvas.LineTo(x(random), y(random));
        break;
      case 1:
        canvas.Ellipse(x(random), y(random), x(random), y(random));
        break;
      case 2:
        canvas.Arc(x(random), y(random), x(random), y(random), x(random), y(random), x(random),
                   y(random));
        break;
      default:
        // The corners are not sorted, so x1 may be less than x0 and y1 less than y0.
        canvas.FillRect(x(random), y(random), x(random), y(random));
        break;
    }
  }
}

TEST(ShapeScannerTest, RectanglesCoverExactlyTheNonKeyPixelsAndTheExtras) {
  std::mt19937 random(11);
  for (int round = 0; round < 30; ++round) {
    Image frame = Image::Zeroed({61, 37});
    frame.Fill(kKey);
    DirtyRows touched(frame.Height());
    DrawRandomFigures(frame, touched, random);
    ShapeScanner scanner;
    scanner.RescanAll(frame);
    EXPECT_EQ(CoveredPixels(scanner.Rectangles(), frame.Width(), frame.Height()),
              NonKeyPixels(frame));

    // A child window, partly off the frame, joins the shape.
    const core::Rect child{40, 20, 30, 10};
    std::vector<bool> expected = NonKeyPixels(frame);
    for (int y = 20; y < 30; ++y) {
      // The child spans columns 40 to 69, but the frame ends at 61, so only 40 to 60 count. The
      // pixels are stored row by row, hence y * 61 + x.
      for (int x = 40; x < 61; ++x) expected[static_cast<std::size_t>(y * 61 + x)] = true;
    }
    const std::vector<core::Rect> extra{child};
    EXPECT_EQ(CoveredPixels(scanner.Rectangles(extra), frame.Width(), frame.Height()), expected);
  }
}

TEST(ShapeScannerTest, RowsWithEqualRunsFormOneBand) {
  Image frame = Image::Zeroed({20, 10});
  frame.Fill(kKey);
  RasterCanvas canvas(frame, core::Point{0, 0}, frame.Bounds());
  canvas.SetBrushColour(core::kLime);
  // The right and bottom edges are exclusive: this fills columns 2 to 4 of rows 1 to 5, which
  // gives the rectangle {2, 1, 3, 5}.
  canvas.FillRect(2, 1, 5, 6);
  canvas.FillRect(8, 1, 12, 6);
  // Row 6 has one run, 2..12, where the rows above have two, 2..5 and 8..12, so the band ends
  // there and a new one starts.
  canvas.FillRect(2, 6, 12, 7);
  ShapeScanner scanner;
  scanner.RescanAll(frame);
  const std::vector<core::Rect> expected{{2, 1, 3, 5}, {8, 1, 4, 5}, {2, 6, 10, 1}};
  // The vectors are compared element by element, so the order counts too: bands from top to
  // bottom, runs from left to right.
  EXPECT_EQ(scanner.Rectangles(), expected);
}

// Frame after frame, parts are cleared to the key and drawn on; rescanning only what changed
// must give the same shape as scanning the whole frame.
TEST(ShapeScannerTest, IncrementalRescanEqualsFullScan) {
  std::mt19937 random(5);
  Image frame = Image::Zeroed({97, 53});
  frame.Fill(kKey);
  ShapeScanner incremental;
  // No full scan comes first: the frame holds only key pixels, so the shape has to start empty.
  incremental.Reset(frame.Width(), frame.Height());
  // Holds every run drawn since the last clearing, across steps.
  DirtyRows drawn(frame.Height());
  for (int step = 0; step < 200; ++step) {
    DirtyRows changed(frame.Height());
    // Clear what the last frame drew, as the overlay does, or only some of it.
    if (step % 3 != 0) {
      // Every third step skips this, so drawings pile up: what step 3 draws joins that of step 2,
      // and step 4 clears both.
      for (int y = drawn.FirstRow(); y < drawn.EndRow(); ++y) {
        for (const DirtyRows::Span& s : drawn.Row(y)) {
          for (int x = s.x0; x < s.x1; ++x) frame.Row(y)[x] = kKey;
          // A cleared pixel leaves the shape, so it must be reported just like a drawn one, or the
          // incremental scanner would keep its old rectangle.
          changed.Add(y, s.x0, s.x1);
        }
      }
      drawn.Clear();
    }
    DirtyRows painted(frame.Height());
    DrawRandomFigures(frame, painted, random);
    // The new runs are needed twice: in `changed` for this rescan and in `drawn` for a later
    // clearing.
    changed.Merge(painted);
    drawn.Merge(painted);
    incremental.Rescan(frame, changed);

    ShapeScanner full;
    full.RescanAll(frame);
    // Compares the rectangles themselves, not just the pixels they cover, so both ways must divide
    // the shape alike. The loop stops at the first difference because later steps build on the
    // same incremental state.
    ASSERT_EQ(incremental.Rectangles(), full.Rectangles()) << "step " << step;
  }
}

TEST(DirtyRowsTest, KeepsAtMostFourRunsPerRowByJoiningTheSmallestGap) {
  DirtyRows rows(3);
  rows.Add(1, 50, 60);
  rows.Add(1, 0, 10);
  rows.Add(1, 10, 12);  // touches: joins
  rows.Add(1, 30, 31);
  rows.Add(1, 70, 80);
  // Before this the runs are 0..12, 30..31, 50..60 and 70..80. With 33..40 added the gaps are 18,
  // 2, 10 and 10, so 30..31 and 33..40 become 30..40.
  rows.Add(1, 33, 40);  // a fifth run: the gap 31..33 is the smallest
  const std::vector<DirtyRows::Span> expected{{0, 12}, {30, 40}, {50, 60}, {70, 80}};
  const auto row = rows.Row(1);
  EXPECT_EQ(std::vector<DirtyRows::Span>(row.begin(), row.end()), expected);
  EXPECT_EQ(rows.FirstRow(), 1);
  EXPECT_EQ(rows.EndRow(), 2);
  EXPECT_EQ(rows.Bounds(), (core::Rect{0, 1, 80, 1}));

  rows.Clear();
  EXPECT_TRUE(rows.Empty());
  EXPECT_TRUE(rows.Row(1).empty());
}

TEST(DirtyRowsTest, CoarsenedBandsCoverEveryRun) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> x(0, 500);
  std::uniform_int_distribution<int> y(0, 99);
  DirtyRows rows(100);
  for (int i = 0; i < 300; ++i) {
    const int a = x(random);
    // The run is 1 to 20 pixels long, never empty.
    rows.Add(y(random), a, a + 1 + x(random) % 20);
  }
  const auto bands = rows.Coarsened(16);
  for (int row = 0; row < 100; ++row) {
    for (const DirtyRows::Span& s : rows.Row(row)) {
      bool covered = false;
      for (const auto& b : bands) {
        // One rectangle has to hold the whole run; two that cover it between them do not count.
        covered =
            covered || (b.y <= row && row < b.y + b.height && b.x <= s.x0 && s.x1 <= b.x + b.width);
      }
      EXPECT_TRUE(covered) << row << ": " << s.x0 << ".." << s.x1;
    }
  }
  // 100 rows in bands of 16 make 7 bands, the last with 4 rows.
  EXPECT_LE(bands.size(), static_cast<std::size_t>(7 * DirtyRows::kSpansPerRow));
}

}  // namespace
}  // namespace raster
