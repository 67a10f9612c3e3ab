#include <optional>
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
  std::optional<MarkerId> selected;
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
        StepCase{"PlainP0", {Key::Left}, MarkerId::P0, {"P0.Left=399"}},
        StepCase{"PlainP1", {Key::Left}, MarkerId::P1, {"P1.Left=399"}},
        StepCase{"PlainP2", {Key::Left}, MarkerId::P2, {"P2.Left=247"}},
        StepCase{"ShiftP0",
                 {Key::Shift, Key::Left},
                 MarkerId::P0,
                 {"P0.Left=399", "P1.Left=399", "P2.Left=247"}},
        StepCase{"ShiftP2",
                 {Key::Shift, Key::Left},
                 MarkerId::P2,
                 {"P0.Left=399", "P1.Left=399", "P2.Left=247"}},
        StepCase{"ShiftCtrlP1",
                 {Key::Shift, Key::Control, Key::Left},
                 MarkerId::P1,
                 {"P0.Left=399", "P1.Left=399", "P2.Left=247"}},
        StepCase{"CtrlP0", {Key::Control, Key::Left}, MarkerId::P0, {}},
        StepCase{"CtrlP1", {Key::Control, Key::Left}, MarkerId::P1, {"P0.Left=399", "P1.Left=399"}},
        StepCase{"CtrlP2", {Key::Control, Key::Left}, MarkerId::P2, {"P0.Left=399", "P2.Left=247"}},
        StepCase{"Up", {Key::Up}, MarkerId::P1, {"P1.Top=7"}},
        StepCase{"Right", {Key::Right}, MarkerId::P1, {"P1.Left=401"}},
        StepCase{"Down", {Key::Down}, MarkerId::P1, {"P1.Top=9"}},
        StepCase{"ShiftDown",
                 {Key::Shift, Key::Down},
                 MarkerId::P1,
                 {"P0.Top=200", "P1.Top=9", "P2.Top=200"}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// Any key-down, whatever its key, steps by the arrows held at that moment: two arrows give two
// steps, each with its own repaint, in the order Left, Up, Right, Down.
TEST_F(InteractionTest, EveryHeldArrowTakesItsOwnStep) {
  state.Selected = MarkerId::P1;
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
  state.Selected = MarkerId::P2;
  host.cursor.position = {300, 400};
  host.keys.Hold({Key::Left, Key::Shift});
  FormKeyDown(state, host);
  EXPECT_EQ(state.SnapMode, SnapMode::Shift);
  EXPECT_EQ(state.SnapP[MarkerId::P2], (MarkerPosition{248, 199}));  // taken before the step
  EXPECT_EQ(host.PositionOf(MarkerId::P2), (MarkerPosition{247, 199}));
  EXPECT_EQ(host.PositionOf(MarkerId::P0), (MarkerPosition{399, 199}));
}

struct NoSelectionCase {
  const char* name;
  std::vector<Key> keys;
  SnapMode snap_mode;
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
  const bool snapped = c.snap_mode != SnapMode::None;
  EXPECT_EQ(state.SnapCursor, (snapped ? ScreenPoint{321, 654} : ScreenPoint{}));
  EXPECT_EQ(state.SnapP[MarkerId::P1], (snapped ? MarkerPosition{-3, 4} : MarkerPosition{}));
}

INSTANTIATE_TEST_SUITE_P(Modifiers, NoSelectionTest,
                         ::testing::Values(NoSelectionCase{"None", {}, SnapMode::None},
                                           NoSelectionCase{"Shift", {Key::Shift}, SnapMode::Shift},
                                           NoSelectionCase{"Ctrl", {Key::Control}, SnapMode::Ctrl}),
                         [](const ::testing::TestParamInfo<NoSelectionCase>& info) {
                           return info.param.name;
                         });

struct RepeatCase {
  const char* name;
  std::vector<Key> keys;
  int first_snapshots;
  int repeat_snapshots;
  SnapMode snap_mode;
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
  EXPECT_EQ(state.SnapMode, SnapMode::None);
  FormKeyDown(state, host);
  EXPECT_EQ(host.cursor.reads, 2 * c.first_snapshots + c.repeat_snapshots);
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, SnapshotRepeatTest,
    ::testing::Values(RepeatCase{"Shift", {Key::Shift}, 1, 0, SnapMode::Shift},
                      RepeatCase{"Ctrl", {Key::Control}, 1, 0, SnapMode::Ctrl},
                      RepeatCase{"ShiftCtrl", {Key::Shift, Key::Control}, 2, 2, SnapMode::Ctrl}),
    [](const ::testing::TestParamInfo<RepeatCase>& info) { return info.param.name; });

}  // namespace
}  // namespace interaction::testing
