/*
 * Paints a glyph onto a canvas that logs its calls as text, then compares the whole log with the
 * expected one. Each case carries its own size, colour and log, so extra, lost or reordered calls
 * fail the test. Both colours must be set before the first stroke.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "figure/marker_glyph.h"
#include "tests/doubles/recording_canvas.h"

namespace {

struct GlyphCase {
  std::int32_t width, height;
  core::Colour cross;
  std::vector<std::string> calls;
  friend void PrintTo(const GlyphCase& c, std::ostream* out) {
    *out << c.width << " x " << c.height;
  }
};

class MarkerGlyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(MarkerGlyph, HorizontalStrokeThenVerticalStrokeThroughTheMiddle) {
  const GlyphCase& c = GetParam();
  raster::RecordingCanvas canvas;
  figure::PaintMarkerGlyph(canvas, c.width, c.height, c.cross);
  EXPECT_EQ(canvas.calls(), c.calls);
}

// The strokes cross at half the size, rounded down: for 15 x 9 that is x = 7 and y = 4. They end
// at the full width and height, 15 and 9, not one pixel short.
INSTANTIATE_TEST_SUITE_P(Sizes, MarkerGlyph,
                         testing::Values(GlyphCase{14,
                                                   14,
                                                   core::kLime,
                                                   {"brush 00FF00", "pen 00FF00", "move 0 7",
                                                    "line 14 7", "move 7 0", "line 7 14"}},
                                         GlyphCase{15,
                                                   9,
                                                   0x123456,
                                                   {"brush 123456", "pen 123456", "move 0 4",
                                                    "line 15 4", "move 7 0", "line 7 9"}}),
                         [](const testing::TestParamInfo<GlyphCase>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
