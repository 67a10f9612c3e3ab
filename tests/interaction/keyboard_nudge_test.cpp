/*
 * Sets the held keys and the selection on the fakes, calls KeyPressed and checks which markers
 * moved, how often the overlay was repainted and what was snapshotted. One key-down does two
 * separate things: it may record the pointer and marker positions for a later group drag, and it
 * steps the chosen markers by one pixel for each held arrow. The step depends on a selection, the
 * snapshot does not. SnapMode remembers that a snapshot was taken, and KeyReleased resets it, so
 * the order of key-down and release calls decides when a new one is due.
 */
#include <optional>
#include <string>
#include <vector>

#include "tests/interaction/interaction_fixture.h"

namespace interaction::testing {
namespace {

using core::Point;
using platform::Key;

// The markers start at test_support::kStartCornerO, A and B: (400, 199), (400, 8), (248, 199).
struct StepCase {
  const char* name;
  std::vector<Key> keys;
  // Written straight into the state; in a drag it is the marker's release that sets it.
  std::optional<core::MarkerId> selected;
  // Edge changes in log order, without the closing repaint. An empty list still expects that
  // repaint, as in CtrlP0.
  std::vector<std::string> moves;
};

class ArrowStepTest : public InteractionTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ArrowStepTest, MovesTheChosenMarkersOnePixelWithOneRepaint) {
  const StepCase& c = GetParam();
  // Press adds to the keys already held, so a case can build up a combination.
  for (Key key : c.keys) host.keys.Press(key);
  state.Selected = c.selected;
  KeyPressed(state, host);

  std::vector<std::string> expected = c.moves;
  expected.push_back("repaint");
  EXPECT_EQ(host.log, expected);
  EXPECT_EQ(host.measures_at_refresh, std::vector<bool>{true});
  // A step by key must not leave the drag flag on, or later typing in the coordinate fields would
  // be ignored.
  EXPECT_FALSE(state.Moving);
}

// Without a modifier the selected marker steps alone. Shift moves all three whichever is selected,
// and wins when Ctrl is held too. Ctrl moves P0 together with the selected P1 or P2, but nothing
// when P0 itself is selected.
INSTANTIATE_TEST_SUITE_P(
    ModifiersAndSelection, ArrowStepTest,
    ::testing::Values(
        StepCase{"PlainP0", {Key::Left}, core::MarkerId::O, {"P0.x=399"}},
        StepCase{"PlainP1", {Key::Left}, core::MarkerId::A, {"P1.x=399"}},
        StepCase{"PlainP2", {Key::Left}, core::MarkerId::B, {"P2.x=247"}},
        StepCase{"ShiftP0",
                 {Key::Shift, Key::Left},
                 core::MarkerId::O,
                 {"P0.x=399", "P1.x=399", "P2.x=247"}},
        StepCase{"ShiftP2",
                 {Key::Shift, Key::Left},
                 core::MarkerId::B,
                 {"P0.x=399", "P1.x=399", "P2.x=247"}},
        StepCase{"ShiftCtrlP1",
                 {Key::Shift, Key::Control, Key::Left},
                 core::MarkerId::A,
                 {"P0.x=399", "P1.x=399", "P2.x=247"}},
        StepCase{"CtrlP0", {Key::Control, Key::Left}, core::MarkerId::O, {}},
        StepCase{"CtrlP1", {Key::Control, Key::Left}, core::MarkerId::A, {"P0.x=399", "P1.x=399"}},
        StepCase{"CtrlP2", {Key::Control, Key::Left}, core::MarkerId::B, {"P0.x=399", "P2.x=247"}},
        StepCase{"Up", {Key::Up}, core::MarkerId::A, {"P1.y=7"}},
        StepCase{"Right", {Key::Right}, core::MarkerId::A, {"P1.x=401"}},
        StepCase{"Down", {Key::Down}, core::MarkerId::A, {"P1.y=9"}},
        StepCase{"ShiftDown",
                 {Key::Shift, Key::Down},
                 core::MarkerId::A,
                 {"P0.y=200", "P1.y=9", "P2.y=200"}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

// Any key-down, whatever its key, steps by the arrows held at that moment: two arrows give two
// steps, each with its own repaint, in the order Left, Up, Right, Down.
TEST_F(InteractionTest, EveryHeldArrowTakesItsOwnStep) {
  state.Selected = core::MarkerId::A;
  host.keys.Hold({Key::Down, Key::Left});
  KeyPressed(state, host);
  EXPECT_EQ(host.log, (std::vector<std::string>{"P1.x=399", "repaint", "P1.y=9", "repaint"}));

  host.log.clear();
  // Hold replaces the held set, so Down from the first part takes no step here. Left goes first,
  // from 399 to 398, and Right brings the marker back to 399.
  host.keys.Hold({Key::Right, Key::Left});
  KeyPressed(state, host);
  EXPECT_EQ(host.log, (std::vector<std::string>{"P1.x=398", "repaint", "P1.x=399", "repaint"}));
  EXPECT_EQ(host.measures_at_refresh, (std::vector<bool>{true, true, true, true}));
}

// Shift's own key-down while an arrow is held both snapshots and steps the whole group.
TEST_F(InteractionTest, ShiftKeyDownWithAnArrowHeldSnapshotsAndMovesTheGroup) {
  state.Selected = core::MarkerId::B;
  host.cursor.position = {300, 400};
  host.keys.Hold({Key::Left, Key::Shift});
  KeyPressed(state, host);
  EXPECT_EQ(state.SnapMode, SnapMode::Shift);
  // The snapshot must hold the place before the step: B is recorded at x = 248 and then stands at
  // 247. O follows from 400 to 399 because Shift moves the group.
  EXPECT_EQ(state.SnapshotPositions[core::MarkerId::B],
            test_support::kStartCornerB);  // taken before the step
  EXPECT_EQ(host.PositionOf(core::MarkerId::B), (core::Point{247, 199}));
  EXPECT_EQ(host.PositionOf(core::MarkerId::O), (core::Point{399, 199}));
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
  // All four arrows are held, so an empty log shows that the missing selection stops the steps,
  // not a missing arrow.
  host.keys.Hold({Key::Left, Key::Up, Key::Right, Key::Down});
  for (Key key : c.keys) host.keys.Press(key);
  host.cursor.position = {321, 654};
  // Written past the setters, so the log stays empty; a place unlike the start shows that the
  // snapshot reads the host's current bounds.
  host.markers[1] = {-3, 4, 14, 14};
  KeyPressed(state, host);

  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(state.SnapMode, c.snap_mode);
  const bool snapped = c.snap_mode != SnapMode::None;
  // Without a modifier the snapshot keeps its initial, empty values.
  EXPECT_EQ(state.SnapshotPointer, (snapped ? core::Point{321, 654} : core::Point{}));
  EXPECT_EQ(state.SnapshotPositions[core::MarkerId::A],
            (snapped ? core::Point{-3, 4} : core::Point{}));
}

INSTANTIATE_TEST_SUITE_P(Modifiers, NoSelectionTest,
                         ::testing::Values(NoSelectionCase{"None", {}, SnapMode::None},
                                           NoSelectionCase{"Shift", {Key::Shift}, SnapMode::Shift},
                                           NoSelectionCase{"Ctrl", {Key::Control}, SnapMode::Ctrl}),
                         [](const ::testing::TestParamInfo<NoSelectionCase>& info) {
                           return info.param.name;
                         });

// Snapshots expected from the first key-down and from its auto-repeat. A single modifier takes one
// and then none, as its mode is already set. With both held, each key-down takes two and ends in
// Ctrl.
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
  KeyPressed(state, host);
  EXPECT_EQ(host.cursor.reads, c.first_snapshots);
  EXPECT_EQ(state.SnapMode, c.snap_mode);

  host.cursor.position = {30, 40};
  KeyPressed(state, host);
  EXPECT_EQ(host.cursor.reads, c.first_snapshots + c.repeat_snapshots);
  EXPECT_EQ(state.SnapMode, c.snap_mode);
  EXPECT_EQ(state.SnapshotPointer,
            (c.repeat_snapshots > 0 ? core::Point{30, 40} : core::Point{1, 2}));

  // KeyReleased gets only the state, so it clears the mode although the fake keyboard still holds
  // the keys. The next key-down then counts as a first one: the reads go 1, 1, 2 for Shift alone
  // and 2, 4, 6 for both modifiers.
  KeyReleased(state);
  EXPECT_EQ(state.SnapMode, SnapMode::None);
  KeyPressed(state, host);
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
