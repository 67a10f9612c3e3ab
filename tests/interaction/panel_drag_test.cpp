/*
 * Drags the panel with the same BeginDrag, DragTo and EndDrag handlers that serve the markers. A
 * left press stores the grab offset, moves place the panel from it, and the release pulls the
 * panel back onto the screen and clears the drag state. Unlike a marker, the panel takes no
 * snapshot, causes no overlay repaint and is never selected here.
 */
#include <optional>
#include <string>
#include <vector>

#include "tests/interaction/interaction_fixture.h"

namespace interaction::testing {
namespace {

using platform::Key;
using toolkit::MouseButton;

TEST_F(InteractionTest, PanelFollowsThePointerWithoutRepaintOrModifiers) {
  host.keys.Hold({Key::Shift, Key::Control});
  BeginDrag(state, host, panel, MouseButton::Left, 10, 12);
  EXPECT_TRUE(state.Moving);
  EXPECT_EQ(state.GrabX, 10);
  EXPECT_EQ(state.GrabY, 12);
  EXPECT_EQ(state.SnapMode, SnapMode::None);  // a panel press takes no snapshot

  DragTo(state, host, panel, 40, -20);
  // New edge = old edge + event point - grab offset: 600 + 40 - 10 = 630 and 50 - 20 - 12 = 18.
  EXPECT_EQ(host.log, (std::vector<std::string>{"panel.x=630", "panel.y=18"}));
}

TEST_F(InteractionTest, PanelMoveWithoutADragDoesNothing) {
  DragTo(state, host, panel, 40, -20);
  EXPECT_TRUE(host.log.empty());
}

struct PullBackCase {
  const char* name;
  // Where the panel stands at the click, set directly and so not logged.
  core::Rect released;
  std::int32_t left;
  std::int32_t top;
  // The corrections in order: left or top edge first, then right or bottom on the result. A panel
  // 1200 high at -10 goes to 0, and since 1200 exceeds 1080, on to 1080 - 1200 = -120. One that
  // already fits is not written at all.
  std::vector<std::string> log;
};

class PanelPullBackTest : public InteractionTest,
                          public ::testing::WithParamInterface<PullBackCase> {};

// A click without any move: the tests still run, and the drag state is cleared.
TEST_P(PanelPullBackTest, ClickOnThePanelPullsItOntoTheScreen) {
  const PullBackCase& c = GetParam();
  host.panel = c.released;
  // Set by hand, with no key held, so that the release has a mode to clear.
  state.SnapMode = SnapMode::Ctrl;
  BeginDrag(state, host, panel, MouseButton::Left, 5, 5);
  EndDrag(state, host, panel, MouseButton::Left, 5, 5);

  EXPECT_EQ(host.panel.x, c.left);
  EXPECT_EQ(host.panel.y, c.top);
  EXPECT_EQ(host.log, c.log);
  EXPECT_FALSE(state.Moving);
  EXPECT_EQ(state.SnapMode, SnapMode::None);
  EXPECT_EQ(state.Selected, std::nullopt);
}

// The screen is 1920 x 1080.
INSTANTIATE_TEST_SUITE_P(
    Edges, PanelPullBackTest,
    ::testing::Values(
        PullBackCase{"Inside", {600, 50, 200, 235}, 600, 50, {}},
        PullBackCase{"LeftOfTheScreen", {-30, 50, 200, 235}, 0, 50, {"panel.x=0"}},
        PullBackCase{"PastTheRightEdge", {1800, 50, 200, 235}, 1720, 50, {"panel.x=1720"}},
        PullBackCase{"AboveTheScreen", {600, -5, 200, 235}, 600, 0, {"panel.y=0"}},
        PullBackCase{"BelowTheScreen", {600, 900, 200, 560}, 600, 520, {"panel.y=520"}},
        PullBackCase{
            "TallerThanTheScreen", {600, -10, 200, 1200}, 600, -120, {"panel.y=0", "panel.y=-120"}},
        PullBackCase{
            "WiderThanTheScreen", {-30, 50, 2000, 235}, -80, 50, {"panel.x=0", "panel.x=-80"}}),
    [](const ::testing::TestParamInfo<PullBackCase>& info) { return info.param.name; });

}  // namespace
}  // namespace interaction::testing
