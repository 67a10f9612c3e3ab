/*
 * Draws lines, arcs, ellipses and filled rectangles through a RasterCanvas into a small in-memory
 * Image and reads the pixels back. A test starts from an opaque white surface, so a pixel counts
 * as drawn once its value differs from white. Expected results come from pictures written out by
 * hand, from geometry worked out in the test, or from a second drawing made under other
 * conditions. The canvas takes an origin, a clip rectangle in surface coordinates and, in some
 * tests, a DirtyRows that must report the area touched. The last tests use coordinates near the
 * limits of 32-bit integers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "raster/image.h"
#include "raster/raster_canvas.h"

namespace raster {
namespace {

// Opaque white. A figure painted in this colour would look undrawn to the helpers below, and tests
// that set no pen colour rely on the default pen being a different one.
constexpr std::uint32_t kBackground = 0xFFFFFFFF;

// The fill is needed because a zeroed image holds 0 in each pixel, which differs from kBackground
// and would make the whole surface count as drawn.
Image Blank(int width, int height) {
  Image image = Image::Zeroed({width, height});
  image.Fill(kBackground);
  return image;
}

// Compares values only, so it can't tell how often a pixel was painted or in which colour; tests
// that care about the colour read Pixel() themselves.
bool Drawn(const Image& image, int x, int y) {
  return image.Pixel(x, y) != kBackground;
}

// The drawn pixels of `area` as rows of '#' and '.'.
std::string Picture(const Image& image, core::Rect area) {
  std::string picture;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) picture += Drawn(image, x, y) ? '#' : '.';
    picture += '\n';
  }
  return picture;
}

// A pixel painted twice still counts once, so the count is the number of distinct pixels in the
// figure.
int CountDrawn(const Image& image) {
  int count = 0;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) count += Drawn(image, x, y) ? 1 : 0;
  }
  return count;
}

// The origin (20, 10) is added to the coordinates drawn, so local row 7 becomes surface row 17 and
// local column 7 becomes surface column 27. The clip is already in surface coordinates and isn't
// shifted.
TEST(RasterCanvasTest, MarkerGlyphCoversRowAndColumnSevenInsideItsOwnSquare) {
  Image image = Blank(40, 30);
  DirtyRows touched(30);
  // The marker's square at (20, 10); the canvas is clipped to it, so strokes stop at its edges.
  RasterCanvas canvas(image, core::Point{20, 10}, core::Rect{20, 10, 14, 14}, &touched);
  canvas.SetBrushColour(core::kLime);
  canvas.SetPenColour(core::kLime);
  canvas.MoveTo(0, 7);
  // A line omits its end pixel, so ending at 14 covers local columns 0 to 13, exactly the square's
  // width.
  canvas.LineTo(14, 7);
  canvas.MoveTo(7, 0);
  canvas.LineTo(7, 14);

  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const bool in_square = x >= 20 && x < 34 && y >= 10 && y < 24;
      const bool on_cross = in_square && (y == 17 || x == 27);
      EXPECT_EQ(Drawn(image, x, y), on_cross) << x << "," << y;
      if (on_cross) {
        EXPECT_EQ(image.Pixel(x, y), core::ToArgb(core::kLime));
      }
    }
  }
  // Only 27 pixels are drawn, 14 in the row plus 14 in the column less the shared one, but their
  // bounding box is the whole square.
  EXPECT_EQ(touched.Bounds(), (core::Rect{20, 10, 14, 14}));
}

// Leaving out the end pixel lets joined lines meet without painting the joint twice. The rule must
// hold whichever way the line runs, so a line and its reverse leave out opposite ends.
TEST(RasterCanvasTest, LineLeavesOutItsEndPixelInEveryDirection) {
  struct Case {
    int x0, y0, x1, y1;
  };
  // Horizontal, vertical, shallow and steep lines each run both ways, followed by two diagonals, a
  // line of one pixel and one of no length.
  const Case cases[] = {
      {5, 5, 15, 5},  {15, 5, 5, 5},  {5, 5, 5, 15},    {5, 15, 5, 5},
      {2, 3, 17, 9},  {17, 9, 2, 3},  {3, 2, 9, 17},    {9, 17, 3, 2},
      {2, 2, 12, 12}, {12, 2, 2, 12}, {10, 10, 11, 10}, {10, 10, 10, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
    Image image = Blank(20, 20);
    RasterCanvas canvas(image, core::Point{0, 0}, image.Bounds());
    canvas.MoveTo(c.x0, c.y0);
    canvas.LineTo(c.x1, c.y1);
    // A line has one pixel per step along its longer axis. From (2, 3) to (17, 9) the distances
    // are 15 and 6, so 15 pixels are expected. With equal ends the length is 0 and not even the
    // start pixel is drawn.
    const int length = std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
    EXPECT_EQ(CountDrawn(image), length);
    EXPECT_FALSE(Drawn(image, c.x1, c.y1));
    EXPECT_EQ(Drawn(image, c.x0, c.y0), length > 0);
  }
}

// The first line stops short of (8, 1), and the second starts there and paints it. The second
// stops short of (8, 8), so the lowest pixel in the picture is in row 7.
TEST(RasterCanvasTest, LineToMovesThePenSoAPolylineHasNoGaps) {
  Image image = Blank(10, 10);
  RasterCanvas canvas(image, core::Point{0, 0}, image.Bounds());
  canvas.MoveTo(1, 1);
  canvas.LineTo(8, 1);
  canvas.LineTo(8, 8);
  EXPECT_EQ(Picture(image, core::Rect{0, 0, 10, 10}),
            "..........\n"
            ".########.\n"
            "........#.\n"
            "........#.\n"
            "........#.\n"
            "........#.\n"
            "........#.\n"
            "........#.\n"
            "..........\n"
            "..........\n");
}

// A line cut by any clip draws exactly the pixels of the uncut line that lie inside the clip.
TEST(RasterCanvasTest, ClippingNeverMovesALinesPixels) {
  // The fixed seed repeats the same lines and clips in each run, so a failure can be reproduced.
  std::mt19937 random(7);
  // Shifted by 60, this range becomes 20 to 140, well inside the 200 pixel surface, so the
  // reference line is never cut.
  std::uniform_int_distribution<int> coordinate(-40, 80);
  // Both edges are inclusive, which is why the cut surface measures 41 by 41.
  std::uniform_int_distribution<int> clip_edge(0, 40);
  for (int round = 0; round < 400; ++round) {
    const int x0 = coordinate(random), y0 = coordinate(random);
    const int x1 = coordinate(random), y1 = coordinate(random);
    // The whole line, shifted by 60 so that all of it lands on the surface.
    Image whole = Blank(200, 200);
    {
      RasterCanvas canvas(whole, core::Point{60, 60}, whole.Bounds());
      canvas.MoveTo(x0, y0);
      canvas.LineTo(x1, y1);
    }
    const int a = clip_edge(random), b = clip_edge(random);
    const int c = clip_edge(random), d = clip_edge(random);
    // From corner to corner, both corner pixels included.
    const core::Rect clip{std::min(a, b), std::min(c, d), std::abs(a - b) + 1, std::abs(c - d) + 1};
    Image cut = Blank(41, 41);
    {
      RasterCanvas canvas(cut, core::Point{0, 0}, clip);
      canvas.MoveTo(x0, y0);
      canvas.LineTo(x1, y1);
    }
    for (int y = 0; y < 41; ++y) {
      for (int x = 0; x < 41; ++x) {
        // Surface pixel (x, y) of the cut drawing corresponds to (x + 60, y + 60) of the whole
        // one. Cutting must not restart the line's rounding at the clip edge, or pixels near a
        // half step would move to the neighbouring row or column.
        const bool expected = core::Contains(clip, {x, y}) && Drawn(whole, x + 60, y + 60);
        ASSERT_EQ(Drawn(cut, x, y), expected)
            << "line " << x0 << "," << y0 << " -> " << x1 << "," << y1 << " at " << x << "," << y;
      }
    }
  }
}

// The arc of radius 10 around O = (20, 20) from straight up to straight left: the upper-left
// quarter of the 20 x 20 circle, whose box spans columns and rows 10..29 and whose centre lies
// between pixels 19 and 20.
TEST(RasterCanvasTest, ArcFromUpToLeftIsTheUpperLeftQuarter) {
  Image image = Blank(40, 40);
  RasterCanvas canvas(image, core::Point{0, 0}, image.Bounds());
  canvas.SetPenColour(core::kRed);
  // The last four numbers are two points that give only the directions of the start and end
  // radials. (20, -200) is straight above the centre and (-300, 20) straight to its left, both far
  // outside the circle. The arc runs counterclockwise from the first to the second.
  canvas.Arc(10, 10, 30, 30, 20, -200, -300, 20);
  // The picture starts at (8, 8), so its row 2 and column 2 are the circle's first row and column,
  // 10. The arc ends at column 11 and row 11, which are pixel 19 on the surface.
  EXPECT_EQ(Picture(image, core::Rect{8, 8, 24, 24}),
            "........................\n"
            "........................\n"
            ".........###............\n"
            ".......##...............\n"
            ".....##.................\n"
            "....#...................\n"
            "....#...................\n"
            "...#....................\n"
            "...#....................\n"
            "..#.....................\n"
            "..#.....................\n"
            "..#.....................\n"
            "........................\n"
            "........................\n"
            "........................\n"
            "........................\n"
            "........................\n"
            "........................\n"
            "........................\n"
            "........................\n"
            "........................\n"
            "........................\n"
            "........................\n"
            "........................\n");
}

TEST(RasterCanvasTest, ArcsSplitTheCircleAndCoincidingRadialsGiveTheWholeCircle) {
  auto draw = [](auto&& paint) {
    Image image = Blank(40, 40);
    RasterCanvas canvas(image, core::Point{0, 0}, image.Bounds());
    // With a clear brush the ellipse leaves its inside as background, so only outlines are
    // compared.
    canvas.SetBrushStyle(BrushStyle::Clear);
    paint(canvas);
    return image;
  };
  const Image circle = draw([](RasterCanvas& c) { c.Ellipse(10, 10, 30, 30); });
  const Image quarter = draw([](RasterCanvas& c) { c.Arc(10, 10, 30, 30, 20, 0, 0, 20); });
  // The same two radials in swapped order give the other three quarters, from left through down
  // and right back to up.
  const Image rest = draw([](RasterCanvas& c) { c.Arc(10, 10, 30, 30, 0, 20, 20, 0); });
  // Start and end on one ray, at different distances.
  const Image full = draw([](RasterCanvas& c) { c.Arc(10, 10, 30, 30, 25, 23, 35, 29); });
  int on_circle = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool on = Drawn(circle, x, y);
      on_circle += on ? 1 : 0;
      EXPECT_EQ(Drawn(full, x, y), on) << x << "," << y;
      // Both radials pass between pixels, so the two arcs neither overlap nor leave a gap.
      EXPECT_EQ(Drawn(quarter, x, y) + Drawn(rest, x, y), on ? 1 : 0) << x << "," << y;
    }
  }
  // If nothing were drawn at all, the comparisons above would still hold, so this makes sure there
  // is a circle to compare.
  EXPECT_GT(on_circle, 40);
}

TEST(RasterCanvasTest, EllipseTouchesItsBoxExceptRightAndBottomAndFillsOnlyWithASolidBrush) {
  struct Case {
    core::Rect box;
    BrushStyle style;
  };
  // The boxes cover even and odd sides, a flat and a tall shape, and a very small one. The first
  // box comes with both brush styles, so only the filling may differ between those two cases.
  const Case cases[] = {{{3, 4, 20, 20}, BrushStyle::Solid},
                        {{3, 4, 20, 20}, BrushStyle::Clear},
                        {{5, 2, 25, 9}, BrushStyle::Solid},
                        {{5, 2, 7, 26}, BrushStyle::Solid},
                        {{6, 6, 3, 3}, BrushStyle::Clear}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.box.x << "," << c.box.y << " " << c.box.width << "x" << c.box.height);
    Image image = Blank(40, 40);
    RasterCanvas canvas(image, core::Point{0, 0}, image.Bounds());
    canvas.SetPenColour(core::kRed);
    canvas.SetBrushColour(core::kAqua);
    canvas.SetBrushStyle(c.style);
    // Corners given the wrong way round draw the same ellipse.
    canvas.Ellipse(c.box.x + c.box.width, c.box.y + c.box.height, c.box.x, c.box.y);
    int filled = 0;
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (!core::Contains(c.box, {x, y})) {
          EXPECT_FALSE(Drawn(image, x, y)) << x << "," << y;
        }
        filled += image.Pixel(x, y) == core::ToArgb(core::kAqua) ? 1 : 0;
        // Symmetric about the box's centre lines.
        const int mx = 2 * c.box.x + c.box.width - 1 - x;
        // In the first box 2 * 4 + 20 - 1 is 27, so row 4 is paired with row 23, the first with
        // the last.
        const int my = 2 * c.box.y + c.box.height - 1 - y;
        // Outside the box the mirrored position can fall off the image: with the first box, column
        // 39 would map to -14.
        if (core::Contains(c.box, {x, y})) {
          EXPECT_EQ(image.Pixel(x, y), image.Pixel(mx, y));
          EXPECT_EQ(image.Pixel(x, y), image.Pixel(x, my));
        }
      }
    }
    // With an even side there are two middle pixels and this picks the later one: 3 + 20 / 2 is
    // 13, beside 12.
    const int mid_x = c.box.x + c.box.width / 2;
    const int mid_y = c.box.y + c.box.height / 2;
    const int last_column = c.box.x + c.box.width - 1;
    const int last_row = c.box.y + c.box.height - 1;
    EXPECT_EQ(image.Pixel(c.box.x, mid_y), core::ToArgb(core::kRed));
    EXPECT_EQ(image.Pixel(last_column, mid_y), core::ToArgb(core::kRed));
    EXPECT_EQ(image.Pixel(mid_x, c.box.y), core::ToArgb(core::kRed));
    EXPECT_EQ(image.Pixel(mid_x, last_row), core::ToArgb(core::kRed));
    EXPECT_EQ(filled > 0, c.style == BrushStyle::Solid && c.box.width > 3);
  }
}

// Local columns 1 to 3 and rows 2 to 3, shifted by the origin (1, 1), land on columns 2 to 4 and
// rows 3 to 4. The second call has its left edge at 8 and its right at 6; unlike Ellipse, FillRect
// doesn't swap them.
TEST(RasterCanvasTest, FillRectCoversHalfOpenRectangleAndNothingWhenReversed) {
  Image image = Blank(10, 10);
  DirtyRows touched(10);
  RasterCanvas canvas(image, core::Point{1, 1}, image.Bounds(), &touched);
  canvas.SetBrushColour(core::kLime);
  canvas.FillRect(1, 2, 4, 4);
  canvas.FillRect(8, 8, 6, 9);
  EXPECT_EQ(Picture(image, core::Rect{0, 0, 10, 10}),
            "..........\n"
            "..........\n"
            "..........\n"
            "..###.....\n"
            "..###.....\n"
            "..........\n"
            "..........\n"
            "..........\n"
            "..........\n"
            "..........\n");
  // The reversed rectangle must add nothing here either, or the bounds would grow down to row 9.
  EXPECT_EQ(touched.Bounds(), (core::Rect{2, 3, 3, 2}));
}

// Figures whose coordinates lie up to 2e9 pixels off the surface: only what crosses the surface
// is computed (this would take minutes pixel by pixel), and it lies where the geometry says.
TEST(RasterCanvasTest, FarAwayCoordinatesDrawTheCrossingPixels) {
  constexpr int kSize = 300;
  Image image = Blank(kSize, kSize);
  RasterCanvas canvas(image, core::Point{0, 0}, image.Bounds());

  // The ends are 4,000,000,000 apart on each axis, more than a signed 32-bit integer can hold, so
  // the stepping needs wider arithmetic.
  canvas.MoveTo(-2000000000, -2000000000);
  canvas.LineTo(2000000000, 2000000000);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) ASSERT_EQ(Drawn(image, x, y), x == y) << x << "," << y;
  }

  // A shallow line: one pixel per column, within half a pixel of the true line.
  image.Fill(kBackground);
  // The surface lies at the middle of this line, where it has risen by half of its 100 rows, so
  // the pixels belong in row 150.
  canvas.MoveTo(-2000000000, 100);
  canvas.LineTo(2000000000, 200);
  for (int x = 0; x < kSize; ++x) {
    int in_column = 0;
    for (int y = 0; y < kSize; ++y) {
      if (!Drawn(image, x, y)) continue;
      ++in_column;
      const long double true_y = 100 + 100.0L * (x + 2000000000.0L) / 4000000000.0L;
      EXPECT_LE(std::fabs(static_cast<double>(y - true_y)), 0.5) << x;
    }
    EXPECT_EQ(in_column, 1) << x;
  }

  // A circle of radius 3e8 whose top crosses the surface near row 150.
  image.Fill(kBackground);
  constexpr std::int32_t kRadius = 300000000;
  constexpr std::int32_t kCentreY = 150 + kRadius;
  // A solid brush would fill the circle below its edge, and those pixels would fail the distance
  // check.
  canvas.SetBrushStyle(BrushStyle::Clear);
  canvas.Ellipse(150 - kRadius, 150, 150 + kRadius, kCentreY + kRadius);
  for (int x = 0; x < kSize; ++x) {
    // The ellipse is measured at pixel centres, hence the added half here and in the row
    // comparison below.
    const long double dx = x + 0.5L - 150;
    const long double edge =
        kCentreY - std::sqrt(static_cast<long double>(kRadius) * kRadius - dx * dx);
    bool found = false;
    for (int y = 0; y < kSize; ++y) {
      if (!Drawn(image, x, y)) continue;
      found = true;
      EXPECT_LE(std::fabs(static_cast<double>(y + 0.5L - edge)), 1.0) << x << "," << y;
    }
    EXPECT_TRUE(found) << x;
  }

  // The same circle as an arc from straight up to straight left: only its left half shows.
  image.Fill(kBackground);
  canvas.Arc(150 - kRadius, 150, 150 + kRadius, kCentreY + kRadius, 150, 0, 0, kCentreY);
  for (int x = 0; x < kSize; ++x) {
    bool column_drawn = false;
    for (int y = 0; y < kSize; ++y) column_drawn = column_drawn || Drawn(image, x, y);
    // The vertical radial at x = 150 passes between columns 149 and 150, so column 150 is the
    // first one left empty.
    EXPECT_EQ(column_drawn, x < 150) << x;
  }
}

TEST(RasterCanvasTest, ExtremeBoxesAndLinesStayInsideTheSurface) {
  Image image = Blank(64, 48);
  DirtyRows rows(48);
  // The clip is far larger than the 64 by 48 surface, so the canvas itself must cut drawing to the
  // image. The negative origin pushes INT32_MIN below the 32-bit range when it is added.
  RasterCanvas canvas(image, core::Point{-5, -7}, core::Rect{-100, -100, 1000, 1000}, &rows);
  constexpr std::int32_t kMin = INT32_MIN;
  constexpr std::int32_t kMax = INT32_MAX;
  canvas.SetBrushStyle(BrushStyle::Solid);
  // This box is 4,294,967,295 pixels wide and high, beyond a signed 32-bit integer.
  canvas.Ellipse(kMin, kMin, kMax, kMax);
  canvas.Arc(kMin, kMin, kMax, kMax, kMax, kMin, kMin, kMax);
  canvas.MoveTo(kMin, kMax);
  canvas.LineTo(kMax, kMin);
  canvas.FillRect(kMin, kMin, kMax, kMax);
  const core::Rect bounds = rows.Bounds();
  // The rectangle covers the whole surface, so the report must be complete and must not reach
  // outside it.
  EXPECT_EQ(bounds, (core::Rect{0, 0, 64, 48}));
}

}  // namespace
}  // namespace raster
