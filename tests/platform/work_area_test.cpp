/*
 * Checks how a flat list of numbers, four per desktop, becomes one work area: the first four are
 * clipped to the screen, and the whole screen is the answer when they are unusable.
 */
#include "platform/work_area.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(WorkAreaTest, TakesTheFirstDesktopWithinTheScreen) {
  const Rect screen{0, 0, 1920, 1080};
  struct Case {
    const char* name;
    std::vector<std::uint32_t> values;
    Rect expected;
  };
  // Clipping keeps the left edge, so 100 leaves a width of 1920 - 100 = 1820. 0xFFFFFFFF must not
  // turn into -1, which would overlap the screen.
  const Case cases[] = {
      {"missing", {}, screen},
      {"too few values", {0, 0, 800}, screen},
      {"panel at the bottom", {0, 0, 1920, 1040}, {0, 0, 1920, 1040}},
      {"panel at the top left", {60, 30, 1860, 1050}, {60, 30, 1860, 1050}},
      {"second desktop ignored", {0, 0, 800, 600, 10, 10, 5, 5}, {0, 0, 800, 600}},
      {"reaching past the screen", {100, 0, 4000, 4000}, {100, 0, 1820, 1080}},
      {"outside the screen", {3000, 3000, 10, 10}, screen},
      {"empty", {0, 0, 0, 0}, screen},
      {"beyond the signed range", {0xFFFFFFFF, 0, 100, 100}, screen},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WorkAreaFromProperty(c.values, screen), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace platform
