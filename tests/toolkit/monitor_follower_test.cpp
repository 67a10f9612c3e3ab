/*
 * Checks when a MonitorFollower places its window and where. Setting a monitor only links the two;
 * Fit places the window for the first time, and from then on each change of the monitor places it
 * again. Each placement is appended to `placed`, so the tests compare the whole sequence.
 */
#include "toolkit/monitor_follower.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace toolkit {
namespace {

class MonitorFollowerTest : public testing::Test {
 protected:
  std::vector<core::Rect> placed;
  std::optional<core::Rect> screen = core::Rect{0, 0, 1920, 1080};
  // The monitors outlive the follower, which lets go of its monitor when it is destroyed.
  platform::FixedMonitor monitor{{0, 30, 800, 570}, {0, 0, 800, 600}};
  platform::FixedMonitor other;
  MonitorFollower follower{[this](const core::Rect& area) { placed.push_back(area); },
                           [this] { return screen; }};
};

TEST_F(MonitorFollowerTest, FollowsTheWorkAreaOnlyOnceFitted) {
  follower.SetMonitor(&monitor);
  monitor.Set({0, 0, 800, 600}, {0, 0, 800, 600});
  EXPECT_TRUE(placed.empty()) << "a window not yet fitted keeps its place";
  follower.Fit();
  monitor.Set({10, 20, 300, 120}, {0, 0, 400, 300});
  // The first entry comes from Fit, which uses the work area as it is at that moment; the second
  // comes from the change after it.
  const std::vector<core::Rect> expected{{0, 0, 800, 600}, {10, 20, 300, 120}};
  EXPECT_EQ(placed, expected);
}

TEST_F(MonitorFollowerTest, AnEmptyWorkAreaOrNoMonitorFallsBackToTheScreen) {
  follower.Fit();  // no monitor
  follower.SetMonitor(&monitor);
  monitor.Set({0, 0, 0, 600}, {0, 0, 800, 600});
  monitor.Set({0, 0, 800, -1}, {0, 0, 800, 600});
  screen.reset();  // and no screen either: the window stays where it is
  monitor.Set({0, 0, 0, 0}, {0, 0, 800, 600});
  // The three placements come from Fit without a monitor, the zero width and the height of -1. The
  // last change adds none.
  const std::vector<core::Rect> expected(3, core::Rect{0, 0, 1920, 1080});
  EXPECT_EQ(placed, expected);
}

TEST_F(MonitorFollowerTest, LetsGoOfAMonitorItNoLongerFollows) {
  follower.SetMonitor(&monitor);
  follower.Fit();
  follower.SetMonitor(&other);
  EXPECT_FALSE(monitor.OnChanged) << "the monitor no longer calls into the follower";
  EXPECT_TRUE(other.OnChanged);
  {
    MonitorFollower gone{[](const core::Rect&) {}, [] { return std::optional<core::Rect>(); }};
    // The monitor is free again after the switch to `other`, so the handler gone after this block
    // was the one set here.
    gone.SetMonitor(&monitor);
  }
  EXPECT_FALSE(monitor.OnChanged) << "nor after the follower is gone";
}

}  // namespace
}  // namespace toolkit
