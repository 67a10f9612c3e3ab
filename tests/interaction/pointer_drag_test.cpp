/*
 * Drives the press, move and release handlers with marker senders and checks positions, log and
 * drag state. A left press stores the grab offset and turns Moving on. Moves then place the
 * pressed marker by that offset or, with Shift or Ctrl held, a group by the pointer's travel since
 * the snapshot; a release ends the drag and selects the marker. The snapshot comes from a key-down
 * handled earlier or else from the press itself. BeginDrag, DragTo and EndDrag take points
 * relative to the sender, while PressLeftAt and MoveTo take screen points and also set the fake
 * cursor.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tests/interaction/interaction_fixture.h"

namespace interaction::testing {
namespace {

using core::Point;
using platform::Key;
using toolkit::MouseButton;

// GoogleTest wants a unique name of letters, digits or underscores for each case, which P0, P1 and
// P2 are.
std::string MarkerTestName(const ::testing::TestParamInfo<core::MarkerId>& info) {
  return FakeHost::Name(info.param);
}

class PlainDragTest : public InteractionTest,
                      public ::testing::WithParamInterface<core::MarkerId> {};

TEST_P(PlainDragTest, MarkerFollowsThePointerAtTheGrabOffsetAndIsSelectedOnRelease) {
  const core::MarkerId marker = GetParam();
  const std::string name = FakeHost::Name(marker);
  // Kept from before the press, because the expected place is worked out from it.
  const core::Point start = host.PositionOf(marker);

  BeginDrag(state, host, Sender(marker), MouseButton::Left, 3, 5);
  EXPECT_TRUE(state.Moving);
  EXPECT_EQ(state.GrabX, 3);
  EXPECT_EQ(state.GrabY, 5);
  EXPECT_EQ(host.log, std::vector<std::string>{"repaint " + name});

  host.log.clear();
  // The event point counts from the marker's corner at that moment, so the marker shifts by event
  // minus grab: 13 - 3 = 10 to the right and -5 - 5 = -10, that is 10 up.
  DragTo(state, host, Sender(marker), 13, -5);
  const core::Point moved{start.x + 10, start.y - 10};
  EXPECT_EQ(host.PositionOf(marker), moved);
  // The overlay repaint must follow both edge writes; before them it would show the marker at its
  // old place.
  EXPECT_EQ(host.log,
            (std::vector<std::string>{name + ".x=" + std::to_string(moved.x),
                                      name + ".y=" + std::to_string(moved.y), "repaint"}));
  EXPECT_EQ(host.measures_at_refresh, std::vector<bool>{true});

  host.log.clear();
  // The marker has caught up with the pointer, so the release arrives at the grab offset again. It
  // only fills and selects: another edge write or an overlay repaint would show up in the log.
  EndDrag(state, host, Sender(marker), MouseButton::Left, 3, 5);
  EXPECT_EQ(host.log, std::vector<std::string>{"fill " + name + " 00FF00"});
  EXPECT_EQ(state.Selected, marker);
  EXPECT_FALSE(state.Moving);
  EXPECT_EQ(host.PositionOf(marker), moved);
}

INSTANTIATE_TEST_SUITE_P(EachMarker, PlainDragTest,
                         ::testing::Values(core::MarkerId::O, core::MarkerId::A, core::MarkerId::B),
                         MarkerTestName);

// A press with a button other than the left. P0, P1 and P2 are each tried with the right button,
// and P1 with the middle one as well.
struct OtherButtonCase {
  core::MarkerId marker;
  MouseButton button;
};

class OtherButtonTest : public InteractionTest,
                        public ::testing::WithParamInterface<OtherButtonCase> {};

TEST_P(OtherButtonTest, RepaintsAndSelectsWithoutDragging) {
  const auto [marker, button] = GetParam();
  const std::string name = FakeHost::Name(marker);
  const core::Point start = host.PositionOf(marker);

  BeginDrag(state, host, Sender(marker), button, 3, 5);
  EXPECT_FALSE(state.Moving);
  // The press was at x = 3, so 0 shows that no grab offset was stored.
  EXPECT_EQ(state.GrabX, 0);
  // Moving is off, so this move must leave no trace in the log below.
  DragTo(state, host, Sender(marker), 30, 30);
  EndDrag(state, host, Sender(marker), button, 30, 30);

  EXPECT_EQ(host.log, (std::vector<std::string>{"repaint " + name, "fill " + name + " 00FF00"}));
  EXPECT_EQ(host.PositionOf(marker), start);
  EXPECT_EQ(state.Selected, marker);
}

INSTANTIATE_TEST_SUITE_P(Buttons, OtherButtonTest,
                         ::testing::Values(OtherButtonCase{core::MarkerId::O, MouseButton::Right},
                                           OtherButtonCase{core::MarkerId::A, MouseButton::Right},
                                           OtherButtonCase{core::MarkerId::B, MouseButton::Right},
                                           OtherButtonCase{core::MarkerId::A, MouseButton::Middle}),
                         [](const ::testing::TestParamInfo<OtherButtonCase>& info) {
                           const char* button =
                               info.param.button == MouseButton::Middle ? "Middle" : "Right";
                           return FakeHost::Name(info.param.marker) + button;
                         });

// Moving is one flag for all buttons: releasing the right button ends a drag that the left one
// began. Later moves do nothing, and the left button's own release still fills and selects the
// marker.
TEST_F(InteractionTest, ReleasingASecondButtonEndsTheDrag) {
  BeginDrag(state, host, Sender(core::MarkerId::B), MouseButton::Left, 0, 0);
  DragTo(state, host, Sender(core::MarkerId::B), 10, 0);
  BeginDrag(state, host, Sender(core::MarkerId::B), MouseButton::Right, 0, 0);
  EndDrag(state, host, Sender(core::MarkerId::B), MouseButton::Right, 0, 0);
  EXPECT_FALSE(state.Moving);
  EXPECT_EQ(state.Selected, core::MarkerId::B);

  const core::Point after_drag = host.PositionOf(core::MarkerId::B);
  // From the start at 248, the move of 10 gives 258; the right button's press and release add
  // nothing.
  EXPECT_EQ(after_drag, (core::Point{258, 199}));
  host.log.clear();
  // Another selection on purpose, so that the last release is seen to select B again.
  state.Selected = core::MarkerId::O;
  DragTo(state, host, Sender(core::MarkerId::B), 50, 50);
  EXPECT_TRUE(host.log.empty());

  EndDrag(state, host, Sender(core::MarkerId::B), MouseButton::Left, 50, 50);
  EXPECT_EQ(host.log, std::vector<std::string>{"fill P2 00FF00"});
  EXPECT_EQ(state.Selected, core::MarkerId::B);
  EXPECT_EQ(host.PositionOf(core::MarkerId::B), after_drag);
}

// Shift or Ctrl held from a key-down with the pointer at (500, 300); the press is on the
// sender's centre and the move takes the pointer to (530, 320) on the screen.
struct GroupCase {
  const char* name;
  std::vector<Key> keys;
  // The marker that is pressed and receives the moves; whether it moves itself depends on the
  // modifier.
  core::MarkerId sender;
  // Must be listed in the order O, A, B, because the expected log is built from it and compared
  // line by line.
  std::vector<core::MarkerId> moved;
};

class GroupDragTest : public InteractionTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupDragTest, MovesTheChosenMarkersByThePointerTravelSinceTheSnapshot) {
  const GroupCase& c = GetParam();
  for (Key key : c.keys) host.keys.Press(key);
  host.cursor.position = {500, 300};
  // Takes the snapshot at (500, 300). Nothing is selected and no arrow is held, so no marker
  // moves.
  KeyPressed(state, host);
  const core::Point before[] = {host.PositionOf(core::MarkerId::O),
                                host.PositionOf(core::MarkerId::A),
                                host.PositionOf(core::MarkerId::B)};
  // The press lies elsewhere than the snapshot and must not replace it; otherwise the travel would
  // be counted from the marker's centre.
  PressLeftAt(c.sender, host.ScreenPointOn(c.sender, 7, 7));
  // Drops the marker repaint that the press logs, leaving only what the move causes.
  host.log.clear();

  MoveTo(c.sender, {530, 320});

  std::vector<std::string> expected_log;
  for (core::MarkerId marker : core::kAllMarkers) {
    core::Point expected = before[static_cast<int>(marker)];
    if (std::find(c.moved.begin(), c.moved.end(), marker) != c.moved.end()) {
      // Travel since the key-down: 530 - 500 = 30 and 320 - 300 = 20.
      expected = {expected.x + 30, expected.y + 20};
    }
    EXPECT_EQ(host.PositionOf(marker), expected) << FakeHost::Name(marker);
  }
  for (core::MarkerId marker : c.moved) {
    const core::Point p = host.PositionOf(marker);
    expected_log.push_back(FakeHost::Name(marker) + ".x=" + std::to_string(p.x));
    expected_log.push_back(FakeHost::Name(marker) + ".y=" + std::to_string(p.y));
  }
  // One repaint for the whole group, and also when no marker moves, as in CtrlOnP0.
  expected_log.push_back("repaint");
  EXPECT_EQ(host.log, expected_log);
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, GroupDragTest,
    ::testing::Values(
        GroupCase{"ShiftOnP0",
                  {Key::Shift},
                  core::MarkerId::O,
                  {core::MarkerId::O, core::MarkerId::A, core::MarkerId::B}},
        GroupCase{"ShiftOnP1",
                  {Key::Shift},
                  core::MarkerId::A,
                  {core::MarkerId::O, core::MarkerId::A, core::MarkerId::B}},
        GroupCase{"ShiftOnP2",
                  {Key::Shift},
                  core::MarkerId::B,
                  {core::MarkerId::O, core::MarkerId::A, core::MarkerId::B}},
        GroupCase{"ShiftCtrlOnP1",
                  {Key::Shift, Key::Control},
                  core::MarkerId::A,
                  {core::MarkerId::O, core::MarkerId::A, core::MarkerId::B}},
        GroupCase{
            "CtrlOnP1", {Key::Control}, core::MarkerId::A, {core::MarkerId::O, core::MarkerId::A}},
        GroupCase{
            "CtrlOnP2", {Key::Control}, core::MarkerId::B, {core::MarkerId::O, core::MarkerId::B}},
        GroupCase{"CtrlOnP0", {Key::Control}, core::MarkerId::O, {}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return info.param.name; });

// Ctrl pairs P0 with the marker being dragged, so dragging P0 itself has no marker to move. The
// last two moves are at the same point, which shows that the repaint does not depend on the
// pointer having moved.
TEST_F(InteractionTest, CtrlDragOfP0MovesNothingButRepaintsAtEveryMove) {
  host.keys.Press(Key::Control);
  PressLeftAt(core::MarkerId::O, {470, 245});
  host.log.clear();
  MoveTo(core::MarkerId::O, {480, 245});
  MoveTo(core::MarkerId::O, {490, 250});
  MoveTo(core::MarkerId::O, {490, 250});
  EXPECT_EQ(host.log, (std::vector<std::string>{"repaint", "repaint", "repaint"}));
  EXPECT_EQ(host.PositionOf(core::MarkerId::O), test_support::kStartCornerO);
}

TEST_F(InteractionTest, ReleasingShiftMidDragReturnsToAPlainMoveAtTheGrabOffset) {
  host.keys.Press(Key::Shift);
  // A stands at (400, 8) and the client origin is (60, 40), so the press at (2, 3) is at (462, 51)
  // on the screen.
  host.cursor.position = {462, 51};  // where the press below happens
  KeyPressed(state, host);
  BeginDrag(state, host, Sender(core::MarkerId::A), MouseButton::Left, 2, 3);
  // The fake cursor stays at (462, 51), so the travel can only come from the event point: 12 - 2 =
  // 10 and 23 - 3 = 20.
  DragTo(state, host, Sender(core::MarkerId::A), 12, 23);  // pointer travel (10, 20)
  EXPECT_EQ(host.PositionOf(core::MarkerId::O), (core::Point{410, 219}));
  EXPECT_EQ(host.PositionOf(core::MarkerId::A), (core::Point{410, 28}));

  host.keys.Release(Key::Shift);
  KeyReleased(state);
  // Back to the grab offset: 410 + 7 - 2 = 415 and 28 + 8 - 3 = 33. O and B keep the places the
  // group move gave them and do not jump back.
  DragTo(state, host, Sender(core::MarkerId::A), 7, 8);
  EXPECT_EQ(host.PositionOf(core::MarkerId::A), (core::Point{415, 33}));
  EXPECT_EQ(host.PositionOf(core::MarkerId::O), (core::Point{410, 219}));
  EXPECT_EQ(host.PositionOf(core::MarkerId::B), (core::Point{258, 219}));
}

TEST_F(InteractionTest, ShiftDownBeforeThePressShiftsTheGroupByTheTravelSinceTheKeyDown) {
  host.keys.Press(Key::Shift);
  host.cursor.position = {100, 100};
  KeyPressed(state, host);
  PressLeftAt(core::MarkerId::A, {467, 55});
  EXPECT_EQ(state.SnapshotPointer,
            (core::Point{100, 100}));  // the press keeps the key-down snapshot

  // Travel since the key-down is (377, -35), much more than the 10 pixels since the press. O goes
  // from (400, 199) to (777, 164), and A's top from 8 to -27, beyond the client area's upper edge.
  MoveTo(core::MarkerId::A, {477, 65});
  EXPECT_EQ(host.PositionOf(core::MarkerId::O), (core::Point{777, 164}));
  EXPECT_EQ(host.PositionOf(core::MarkerId::A), (core::Point{777, -27}));
  EXPECT_EQ(host.PositionOf(core::MarkerId::B), (core::Point{625, 164}));
}

// The press's own position counts, not the pointer's now: a busy program handles the press after
// the pointer has moved on.
TEST_F(InteractionTest, WithoutAKeyDownThePressTakesTheSnapshotWhereItHappened) {
  host.keys.Press(Key::Shift);
  // Worked out before the cursor is set elsewhere; PressLeftAt would place the cursor at the press
  // and hide the difference under test. A's corner is at (460, 48) on the screen, so the point is
  // (7, 7).
  const core::Point local = LocalPoint(core::MarkerId::A, {467, 55});
  host.cursor.position = {900, 700};
  BeginDrag(state, host, Sender(core::MarkerId::A), MouseButton::Left, local.x, local.y);
  EXPECT_EQ(state.SnapMode, SnapMode::Shift);
  EXPECT_EQ(state.SnapshotPointer, (core::Point{467, 55}));

  // Travel is counted from the press at (467, 55), so each marker shifts by (10, 10). Counted from
  // the cursor at (900, 700) it would be (-423, -635).
  MoveTo(core::MarkerId::A, {477, 65});
  EXPECT_EQ(host.PositionOf(core::MarkerId::O), (core::Point{410, 209}));
  EXPECT_EQ(host.PositionOf(core::MarkerId::A), (core::Point{410, 18}));
  EXPECT_EQ(host.PositionOf(core::MarkerId::B), (core::Point{258, 209}));
}

// Only the press is covered: Shift going down mid-drag unseen by the key handler leaves the
// snapshot as it was, here never taken, so every marker lands on the pointer's screen position.
TEST_F(InteractionTest, ShiftAppearingMidDragWithoutASnapshotUsesTheEmptySnapshot) {
  // No modifier is held yet, so this press takes no snapshot.
  PressLeftAt(core::MarkerId::A, {467, 55});
  host.keys.Press(Key::Shift);
  // With the snapshot's pointer and positions all at (0, 0), each marker goes to 0 + 477 and 0 +
  // 65.
  MoveTo(core::MarkerId::A, {477, 65});
  for (core::MarkerId marker : core::kAllMarkers) {
    EXPECT_EQ(host.PositionOf(marker), (core::Point{477, 65})) << FakeHost::Name(marker);
  }
}

struct PressSnapshotCase {
  const char* name;
  std::vector<Key> keys;
  MouseButton button;
  SnapMode snap_mode;
  // Whether the press records the marker positions. Shift and Ctrl together end in Ctrl, as at a
  // key-down, and a right press records nothing even with Shift held.
  bool snapshot;
};

class PressSnapshotTest : public InteractionTest,
                          public ::testing::WithParamInterface<PressSnapshotCase> {};

TEST_P(PressSnapshotTest, SetsSnapModeAsTheKeyDownWould) {
  const PressSnapshotCase& c = GetParam();
  for (Key key : c.keys) host.keys.Press(key);
  // O is moved while B is pressed, so the check on O shows that the snapshot covers more than the
  // pressed marker.
  host.markers[0] = {-5, 6, 14, 14};
  BeginDrag(state, host, Sender(core::MarkerId::B), c.button, 1, 1);
  EXPECT_EQ(state.SnapMode, c.snap_mode);
  EXPECT_EQ(host.cursor.reads, 0);  // the press knows where it happened
  EXPECT_EQ(state.SnapshotPositions[core::MarkerId::O],
            (c.snapshot ? core::Point{-5, 6} : core::Point{}));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PressSnapshotTest,
    ::testing::Values(
        PressSnapshotCase{"Shift", {Key::Shift}, MouseButton::Left, SnapMode::Shift, true},
        PressSnapshotCase{"Ctrl", {Key::Control}, MouseButton::Left, SnapMode::Ctrl, true},
        PressSnapshotCase{
            "ShiftCtrl", {Key::Shift, Key::Control}, MouseButton::Left, SnapMode::Ctrl, true},
        PressSnapshotCase{"NoModifier", {}, MouseButton::Left, SnapMode::None, false},
        PressSnapshotCase{"RightButton", {Key::Shift}, MouseButton::Right, SnapMode::None, false}),
    [](const ::testing::TestParamInfo<PressSnapshotCase>& info) { return info.param.name; });

// Shift stays down throughout and KeyReleased is not called, so it is EndDrag alone that resets
// SnapMode. Were the mode kept, the second press would go on using the pointer position of the
// first.
TEST_F(InteractionTest, MarkerReleaseEndsTheSnapshotSoTheNextPressTakesAFreshOne) {
  host.keys.Press(Key::Shift);
  PressLeftAt(core::MarkerId::A, {467, 55});
  EndDrag(state, host, Sender(core::MarkerId::A), MouseButton::Left, 7, 7);
  EXPECT_EQ(state.SnapMode, SnapMode::None);

  // O's centre: (400, 199) plus the origin (60, 40) plus (7, 7).
  PressLeftAt(core::MarkerId::O, {467, 246});
  EXPECT_EQ(state.SnapMode, SnapMode::Shift);
  EXPECT_EQ(state.SnapshotPointer, (core::Point{467, 246}));
}

}  // namespace
}  // namespace interaction::testing
