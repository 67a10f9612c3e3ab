/*
 * Checks how DesktopScale turns two optional texts, a dpi value and a scale factor, into one
 * scale. The result is dpi / 96 times the factor, rounded to the nearest quarter and held between
 * 1 and kMaxDesktopScale. A text that is not a plain positive number counts as if it were not set.
 */
#include "qt/services/desktop_scale.h"
#include "platform/null_services.h"
#include "qt/services/null_x_services.h"
#include "tests/doubles/platform_doubles.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* why;
  std::optional<std::string_view> xft_dpi;
  std::optional<std::string_view> qt_scale_factor;
  double scale;
};

TEST(DesktopScaleTest, CombinesXftDpiAndTheUsersFactorIntoQuarterSteps) {
  constexpr std::nullopt_t unset = std::nullopt;
  // For "108", 108 / 96 = 1.125 lies halfway between 1 and 1.25 and goes up. The lower limit
  // applies to the product, not to each part: "72" with "2" gives 0.75 * 2 = 1.5.
  const std::vector<Case> cases = {
      {"nothing set", unset, unset, 1.0},
      {"96 dpi", "96", unset, 1.0},
      {"200 %", "192", unset, 2.0},
      {"150 %", "144", unset, 1.5},
      {"125 %", "120", unset, 1.25},
      {"110 dpi, nearer 1.25 than 1", "110", unset, 1.25},
      {"100 dpi, nearer 1 than 1.25", "100", unset, 1.0},
      {"halfway between quarters rounds up", "108", unset, 1.25},
      {"below 96 dpi never shrinks", "72", unset, 1.0},
      {"decimal dpi with blanks", " 192.0\n", unset, 2.0},
      {"the user's factor alone", unset, "2", 2.0},
      {"the user's factor in quarters", unset, "1.6", 1.5},
      {"both multiply", "192", "1.5", 3.0},
      {"a low dpi lowers the user's factor", "72", "2", 1.5},
      {"a factor below 1 never shrinks", "192", "0.25", 1.0},
      {"huge factors stop at the maximum", "192", "1e300", qt::kMaxDesktopScale},
      {"huge dpi stops at the maximum", "1e308", "1e308", qt::kMaxDesktopScale},
      {"text is not a dpi", "high", "2", 2.0},
      {"a unit after the number", "192dpi", unset, 1.0},
      {"empty texts", "", "", 1.0},
      {"zero", "0", "0", 1.0},
      {"negative", "-192", "-2", 1.0},
      {"not a number", "nan", "nan", 1.0},
      {"infinite", "inf", "inf", 1.0},
      {"a leading plus is not decimal", "+192", unset, 1.0},
  };
  for (const Case& c : cases) {
    // Quarters are exact in binary floating point, so no tolerance is needed.
    EXPECT_EQ(qt::DesktopScale(c.xft_dpi, c.qt_scale_factor), c.scale) << c.why;
  }
}

// Here the dpi comes from a font resolution service: 144 / 96 = 1.5, times 2 gives 3.
TEST(DesktopScaleTest, ReadsXftDpiFromItsSource) {
  EXPECT_EQ(qt::DesktopScale(doubles::FakeFontResolution("192"), std::nullopt), 2.0);
  EXPECT_EQ(qt::DesktopScale(doubles::FakeFontResolution("144"), "2"), 3.0);
  EXPECT_EQ(qt::DesktopScale(qt::NullFontResolution(), "1.25"), 1.25);
  EXPECT_EQ(qt::DesktopScale(qt::NullFontResolution(), std::nullopt), 1.0);
}

}  // namespace
