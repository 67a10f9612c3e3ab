/*
 * Checks how pixel distances become lengths, when a monitor's reported size is accepted as a
 * scale, and how a scale is read from text. A scale has a ratio of length to pixels for each axis,
 * so lengths stay right where pixels are not square. Such scales come from fixed ratios, from a
 * monitor or from parsed text, and the tables pair each input with its expected result or refusal.
 */
#include "units/length_scale.h"

#include <gtest/gtest.h>

#include "core/numeric.h"
#include "core/text.h"
#include "tests/core/decimal_separator_guard.h"

namespace units {
namespace {

// The default markers' centres: O (407,206), A (407,15), B (255,206); OA 191 px, OB 152 px.
constexpr core::Point kO{407, 206};
// A lies straight above O and B straight to its left, so OA depends on the vertical ratio alone
// and OB on the horizontal one.
constexpr core::Point kA{407, 15};
constexpr core::Point kB{255, 206};

// Xvfb's monitor at 1920 × 1080 reports 508 × 286 mm.
constexpr core::MonitorSize kXvfbMonitor{508, 286, 1920, 1080};

TEST(LengthScaleTest, DistancesConvertAsTheScaleSays) {
  const struct {
    const char* what;
    core::Point from;
    core::Point to;
    // The plain distance between the two points, passed in beside them. In the 3-4-5 case it is
    // the square root of 3 * 3 + 2 * 2.
    double pixels;
    LengthScale scale;
    // In the 3-4-5 case the ratios are 4/3 along x and 3/2 along y, so 3 and 2 pixels become 4 and
    // 3 units, and the length is 5. On Xvfb's monitor OA is 191 * 286 / 1080, about 50.58 mm.
    double expected;
  } cases[] = {
      {"pixels keep the pixel distance", kO, kA, 191, PixelScale(), 191},
      {"0.5 mm per pixel", kO, kA, 191, UniformScale("mm", 0.5, 1), 95.5},
      {"OA calibrated to 10 units, OB", kO, kB, 152, UniformScale("u", 10, 191), 10.0 * 152 / 191},
      {"vertical on Xvfb's monitor", kO, kA, 191, *MillimetreScale(kXvfbMonitor),
       191.0 * 286 / 1080},
      {"horizontal on Xvfb's monitor", kO, kB, 152, *MillimetreScale(kXvfbMonitor),
       152.0 * 508 / 1920},
      {"non-square pixels, 3-4-5",
       {0, 0},
       {3, 2},
       3.605551275463989,
       LengthScale{"u", {4, 3}, {3, 2}},
       5},
      {"inches on Xvfb's monitor", kO, kA, 191, *InchScale(kXvfbMonitor),
       191.0 * 286 / 25.4 / 1080},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(ScaledDistance(c.from, c.to, c.pixels, c.scale), c.expected);
  }
}

TEST(LengthScaleTest, ScaledValuesTakeTheReadoutsTextForms) {
  const double half_mm = ScaledDistance(kO, kA, 191, UniformScale("mm", 0.5, 1));
  EXPECT_EQ(core::RealToText(half_mm), "95.5");
  EXPECT_EQ(core::IntegerToText(core::RoundToInteger(half_mm)), "96");  // ties to even
  EXPECT_EQ(core::IntegerToText(core::RoundToInteger(ScaledDistance(kO, kB, 152, UniformScale("mm", 0.5, 1)))),
            "76");
  // 5 pixels make 2.5 mm, which rounds down to 2, while 95.5 above rounds up to 96. Only rounding
  // ties to even gives both.
  EXPECT_EQ(
      core::IntegerToText(core::RoundToInteger(ScaledDistance({0, 0}, {5, 0}, 5, UniformScale("mm", 0.5, 1)))),
      "2");
  {
    // Each guard has a block of its own, so one separator is no longer in force when the next is
    // set.
    core::DecimalSeparatorGuard comma(U',');
    EXPECT_EQ(core::RealToText(half_mm), "95,5");
  }
  {
    core::DecimalSeparatorGuard arabic(U'\u066B');
    EXPECT_EQ(core::RealToText(half_mm), "95\u066B5");
  }
}

TEST(LengthScaleTest, AMonitorGivesPhysicalUnitsOnlyWithAPlausibleSize) {
  const struct {
    core::MonitorSize monitor;
    // Xvfb's monitor has about 96 pixels per inch and is accepted; 48.8 is too few and 609.6 too
    // many. Each axis has to pass by itself, and 600 on both still does.
    bool known;
  } cases[] = {
      {kXvfbMonitor, true},
      {{0, 0, 1920, 1080}, false},           // no size reported
      {{508, 0, 1920, 1080}, false},         // one axis missing
      {{1000, 600, 1920, 1080}, false},      // 48.8 pixels per inch
      {{81.28, 45, 1920, 1080}, false},      // 600 along x, 609.6 along y
      {{81.28, 45.72, 1920, 1080}, true},    // 600 along both
      {{97.536, 54.864, 1920, 1080}, true},  // 500 pixels per inch
      {{508, 286, 0, 1080}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.monitor.width_mm << " x " << c.monitor.height_mm);
    // Both units rest on the same reported size, so they must be known or unknown together.
    EXPECT_EQ(MillimetreScale(c.monitor).has_value(), c.known);
    EXPECT_EQ(InchScale(c.monitor).has_value(), c.known);
  }
  // The results are dereferenced unchecked, which relies on the first row of the table being
  // accepted.
  EXPECT_EQ(MillimetreScale(kXvfbMonitor)->unit, "mm");
  EXPECT_EQ(InchScale(kXvfbMonitor)->unit, "in");
}

TEST(LengthScaleTest, ScaleOptionReadsAnAmountAndAUnit) {
  const struct {
    const char* text;
    // The decimal symbol in force. A point is read even where the symbol is a comma, but a comma
    // is refused where it is a point.
    const char* separator;
    // Empty where the text must be refused. Otherwise the unit and the ratios have to match:
    // 0.25mm means 0.25 mm for 1 pixel.
    std::optional<LengthScale> scale;
  } cases[] = {
      {"0.25mm", ".", UniformScale("mm", 0.25, 1)},
      {"1.5m", ".", UniformScale("m", 1.5, 1)},
      {"0,5mm", ",", UniformScale("mm", 0.5, 1)},
      {"0.5mm", ",", UniformScale("mm", 0.5, 1)},
      {"0\u066B5mm", "\u066B", UniformScale("mm", 0.5, 1)},
      {"2\u00B5m", ".", UniformScale("\u00B5m", 2, 1)},
      {"3ft", ".", UniformScale("ft", 3, 1)},
      {"0,5mm", ".", std::nullopt},       // a comma where the decimal symbol is a point
      {"mm", ".", std::nullopt},          // no amount
      {"0mm", ".", std::nullopt},         // not positive
      {"-1mm", ".", std::nullopt},        // a sign is no digit
      {"1.2.3mm", ".", std::nullopt},     // two decimal symbols
      {".mm", ".", std::nullopt},         // no digit
      {"12", ".", std::nullopt},          // no unit
      {"1abcdefghi", ".", std::nullopt},  // a unit of nine characters
      {"1 mm", ".", std::nullopt},        // a blank
      {"", ".", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseScaleOption(c.text, c.separator), c.scale);
  }
}

TEST(LengthScaleTest, UnitNamesHaveOneToEightCharacters) {
  EXPECT_FALSE(IsValidUnitName(""));
  EXPECT_TRUE(IsValidUnitName("mm"));
  EXPECT_TRUE(IsValidUnitName("12345678"));
  EXPECT_FALSE(IsValidUnitName("123456789"));
  // The limit of eight counts characters, not bytes, or this name would be refused.
  EXPECT_TRUE(IsValidUnitName("\u30DF\u30EA\u30E1\u30FC\u30C8\u30EB"));  // six characters, 18 bytes
  // Blanks and tabs are refused even when the length fits.
  EXPECT_FALSE(IsValidUnitName("a b"));
  EXPECT_FALSE(IsValidUnitName("a\tb"));
}

}  // namespace
}  // namespace units
