#include <string>
#include <vector>

#include "tests/interaction/interaction_fixture.h"

namespace interaction::testing {
namespace {

using platform::Key;
using platform::ScreenPoint;

// Start positions: P0 (400, 199), P1 (400, 8), P2 (248, 199).
struct StepCase {
  const char* name;
  std::vector<Key> keys;
  const char* selected;
  std::vector<std::string> moves;
};

class ArrowStepTest : public InteractionTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ArrowStepTest, MovesTheChosenMarkersOnePixelWithOneRepaint) {
  const StepCase& c = GetParam();
  for (Key key : c.keys) host.keys.Press(key);
  state.Selected = c.selected;
  FormKeyDown(state, host);

  std::vector<std::string> expected = c.moves;
  expected.push_back("repaint");
  EXPECT_EQ(host.log, expected);
  EXPECT_EQ(host.moving_at_repaint, std::vector<bool>{true});
  EXPECT_FALSE(state.Moving);
}

INSTANTIATE_TEST_SUITE_P(
    ModifiersAndSelection, ArrowStepTest,
    ::testing::Values(
        StepCase{"PlainP0", {Key::Left}, "p0", {"P0.Left=399"}},
        StepCase{"PlainP1", {Key::Left}, "p1", {"P1.Left=399"}},
        StepCase{"PlainP2", {Key::Left}, "p2", {"P2.Left=247"}},
        StepCase{"ShiftP0",
                 {Key::Shift, Key::Left},
                 "p0",
                 {"P0.Left=399", "P1.Left=399", "P2.Left=247"}},
        StepCase{"ShiftP2",
                 {Key::Shift, Key::Left},
                 "p2",
                 {"P0.Left=399", "P1.Left=399", "P2.Left=247"}},
        StepCase{"ShiftCtrlP1",
                 {Key::Shift, Key::Control, Key::Left},
                 "p1",
                 {"P0.Left=399", "P1.Left=399", "P2.Left=247"}},
        StepCase{"CtrlP0", {Key::Control, Key::Left}, "p0", {}},
        StepCase{"CtrlP1", {Key::Control, Key::Left}, "p1", {"P0.Left=399", "P1.Left=399"}},
        StepCase{"CtrlP2", {Key::Control, Key::Left}, "p2", {"P0.Left=399", "P2.Left=247"}},
        StepCase{"Up", {Key::Up}, "p1", {"P1.Top=7"}},
        StepCase{"Right", {Key::Right}, "p1", {"P1.Left=401"}},
        StepCase{"Down", {Key::Down}, "p1", {"P1.Top=9"}},
        StepCase{
            "ShiftDown", {Key::Shift, Key::Down}, "p1", {"P0.Top=200", "P1.Top=9", "P2.Top=200"}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// Any key-down, whatever its key, steps by the arrows held at that moment: two arrows give two
// steps, each with its own repaint, in the order Left, Up, Right, Down.
TEST_F(InteractionTest, EveryHeldArrowTakesItsOwnStep) {
  state.Selected = "p1";
  host.keys.Hold({Key::Down, Key::Left});
  FormKeyDown(state, host);
  EXPECT_EQ(host.log, (std::vector<std::string>{"P1.Left=399", "repaint", "P1.Top=9", "repaint"}));

  host.log.clear();
  host.keys.Hold({Key::Right, Key::Left});
  FormKeyDown(state, host);
  EXPECT_EQ(host.log,
            (std::vector<std::string>{"P1.Left=398", "repaint", "P1.Left=399", "repaint"}));
  EXPECT_EQ(host.moving_at_repaint, (std::vector<bool>{true, true, true, true}));
}

// Shift's own key-down while an arrow is held both snapshots and steps the whole group.
TEST_F(InteractionTest, ShiftKeyDownWithAnArrowHeldSnapshotsAndMovesTheGroup) {
  state.Selected = "p2";
  host.cursor.position = {300, 400};
  host.keys.Hold({Key::Left, Key::Shift});
  FormKeyDown(state, host);
  EXPECT_EQ(state.SnapMode, kSnapShift);
  EXPECT_EQ(state.SnapP2, (MarkerPosition{248, 199}));  // taken before the step
  EXPECT_EQ(host.PositionOf(MarkerId::P2), (MarkerPosition{247, 199}));
  EXPECT_EQ(host.PositionOf(MarkerId::P0), (MarkerPosition{399, 199}));
}

struct NoSelectionCase {
  const char* name;
  std::vector<Key> keys;
  int snap_mode;
};

class NoSelectionTest : public InteractionTest,
                        public ::testing::WithParamInterface<NoSelectionCase> {};

TEST_P(NoSelectionTest, MovesAndRepaintsNothingButStillSnapshots) {
  const NoSelectionCase& c = GetParam();
  host.keys.Hold({Key::Left, Key::Up, Key::Right, Key::Down});
  for (Key key : c.keys) host.keys.Press(key);
  host.cursor.position = {321, 654};
  host.markers[1] = {-3, 4, 14, 14};
  FormKeyDown(state, host);

  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(state.SnapMode, c.snap_mode);
  const bool snapped = c.snap_mode != kSnapNone;
  EXPECT_EQ(state.SnapCursor, (snapped ? ScreenPoint{321, 654} : ScreenPoint{}));
  EXPECT_EQ(state.SnapP1, (snapped ? MarkerPosition{-3, 4} : MarkerPosition{}));
}

INSTANTIATE_TEST_SUITE_P(Modifiers, NoSelectionTest,
                         ::testing::Values(NoSelectionCase{"None", {}, 0},
                                           NoSelectionCase{"Shift", {Key::Shift}, 1},
                                           NoSelectionCase{"Ctrl", {Key::Control}, 2}),
                         [](const ::testing::TestParamInfo<NoSelectionCase>& info) {
                           return info.param.name;
                         });

struct RepeatCase {
  const char* name;
  std::vector<Key> keys;
  int first_snapshots;
  int repeat_snapshots;
  int snap_mode;
};

class SnapshotRepeatTest : public InteractionTest,
                           public ::testing::WithParamInterface<RepeatCase> {};

// Each snapshot reads the cursor once, so the reads count the snapshots taken.
TEST_P(SnapshotRepeatTest, AutoRepeatRetakesOnlyWhenBothModifiersAreHeld) {
  const RepeatCase& c = GetParam();
  for (Key key : c.keys) host.keys.Press(key);
  host.cursor.position = {1, 2};
  FormKeyDown(state, host);
  EXPECT_EQ(host.cursor.reads, c.first_snapshots);
  EXPECT_EQ(state.SnapMode, c.snap_mode);

  host.cursor.position = {30, 40};
  FormKeyDown(state, host);
  EXPECT_EQ(host.cursor.reads, c.first_snapshots + c.repeat_snapshots);
  EXPECT_EQ(state.SnapMode, c.snap_mode);
  EXPECT_EQ(state.SnapCursor, (c.repeat_snapshots > 0 ? ScreenPoint{30, 40} : ScreenPoint{1, 2}));

  FormKeyUp(state);
  EXPECT_EQ(state.SnapMode, kSnapNone);
  FormKeyDown(state, host);
  EXPECT_EQ(host.cursor.reads, 2 * c.first_snapshots + c.repeat_snapshots);
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, SnapshotRepeatTest,
    ::testing::Values(RepeatCase{"Shift", {Key::Shift}, 1, 0, 1},
                      RepeatCase{"Ctrl", {Key::Control}, 1, 0, 2},
                      RepeatCase{"ShiftCtrl", {Key::Shift, Key::Control}, 2, 2, 2}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return info.param.name; });

}  // namespace
}  // namespace interaction::testing
