#include <algorithm>
#include <string>
#include <vector>

#include "tests/interaction/interaction_fixture.h"

namespace interaction::testing {
namespace {

using platform::Key;
using platform::ScreenPoint;
using toolkit::MouseButton;

std::string MarkerTestName(const ::testing::TestParamInfo<MarkerId>& info) {
  return FakeHost::Name(info.param);
}

class PlainDragTest : public InteractionTest, public ::testing::WithParamInterface<MarkerId> {};

TEST_P(PlainDragTest, MarkerFollowsThePointerAtTheGrabOffsetAndIsSelectedOnRelease) {
  const MarkerId marker = GetParam();
  const std::string name = FakeHost::Name(marker);
  const MarkerPosition start = host.PositionOf(marker);

  PMouseDown(state, host, Sender(marker), MouseButton::Left, 3, 5);
  EXPECT_TRUE(state.Moving);
  EXPECT_EQ(state.GrabX, 3);
  EXPECT_EQ(state.GrabY, 5);
  EXPECT_EQ(host.log, std::vector<std::string>{"repaint " + name});

  host.log.clear();
  PMouseMove(state, host, Sender(marker), 13, -5);
  const MarkerPosition moved{start.Left + 10, start.Top - 10};
  EXPECT_EQ(host.PositionOf(marker), moved);
  EXPECT_EQ(host.log,
            (std::vector<std::string>{name + ".Left=" + std::to_string(moved.Left),
                                      name + ".Top=" + std::to_string(moved.Top), "repaint"}));
  EXPECT_EQ(host.moving_at_repaint, std::vector<bool>{true});

  host.log.clear();
  PMouseUp(state, host, Sender(marker), MouseButton::Left, 3, 5);
  EXPECT_EQ(host.log, std::vector<std::string>{"fill " + name + " 00FF00"});
  EXPECT_EQ(state.Selected, marker);
  EXPECT_FALSE(state.Moving);
  EXPECT_EQ(host.PositionOf(marker), moved);
}

INSTANTIATE_TEST_SUITE_P(EachMarker, PlainDragTest,
                         ::testing::Values(MarkerId::P0, MarkerId::P1, MarkerId::P2),
                         MarkerTestName);

struct OtherButtonCase {
  MarkerId marker;
  MouseButton button;
};

class OtherButtonTest : public InteractionTest,
                        public ::testing::WithParamInterface<OtherButtonCase> {};

TEST_P(OtherButtonTest, RepaintsAndSelectsWithoutDragging) {
  const auto [marker, button] = GetParam();
  const std::string name = FakeHost::Name(marker);
  const MarkerPosition start = host.PositionOf(marker);

  PMouseDown(state, host, Sender(marker), button, 3, 5);
  EXPECT_FALSE(state.Moving);
  EXPECT_EQ(state.GrabX, 0);
  PMouseMove(state, host, Sender(marker), 30, 30);
  PMouseUp(state, host, Sender(marker), button, 30, 30);

  EXPECT_EQ(host.log, (std::vector<std::string>{"repaint " + name, "fill " + name + " 00FF00"}));
  EXPECT_EQ(host.PositionOf(marker), start);
  EXPECT_EQ(state.Selected, marker);
}

INSTANTIATE_TEST_SUITE_P(Buttons, OtherButtonTest,
                         ::testing::Values(OtherButtonCase{MarkerId::P0, MouseButton::Right},
                                           OtherButtonCase{MarkerId::P1, MouseButton::Right},
                                           OtherButtonCase{MarkerId::P2, MouseButton::Right},
                                           OtherButtonCase{MarkerId::P1, MouseButton::Middle}),
                         [](const ::testing::TestParamInfo<OtherButtonCase>& info) {
                           const char* button =
                               info.param.button == MouseButton::Middle ? "Middle" : "Right";
                           return FakeHost::Name(info.param.marker) + button;
                         });

TEST_F(InteractionTest, ReleasingASecondButtonEndsTheDrag) {
  PMouseDown(state, host, Sender(MarkerId::P2), MouseButton::Left, 0, 0);
  PMouseMove(state, host, Sender(MarkerId::P2), 10, 0);
  PMouseDown(state, host, Sender(MarkerId::P2), MouseButton::Right, 0, 0);
  PMouseUp(state, host, Sender(MarkerId::P2), MouseButton::Right, 0, 0);
  EXPECT_FALSE(state.Moving);
  EXPECT_EQ(state.Selected, MarkerId::P2);

  const MarkerPosition after_drag = host.PositionOf(MarkerId::P2);
  EXPECT_EQ(after_drag, (MarkerPosition{258, 199}));
  host.log.clear();
  state.Selected = MarkerId::P0;
  PMouseMove(state, host, Sender(MarkerId::P2), 50, 50);
  EXPECT_TRUE(host.log.empty());

  PMouseUp(state, host, Sender(MarkerId::P2), MouseButton::Left, 50, 50);
  EXPECT_EQ(host.log, std::vector<std::string>{"fill P2 00FF00"});
  EXPECT_EQ(state.Selected, MarkerId::P2);
  EXPECT_EQ(host.PositionOf(MarkerId::P2), after_drag);
}

// Shift or Ctrl held from a key-down with the pointer at (500, 300); the press is on the
// sender's centre and the move takes the pointer to (530, 320) on the screen.
struct GroupCase {
  const char* name;
  std::vector<Key> keys;
  MarkerId sender;
  std::vector<MarkerId> moved;
};

class GroupDragTest : public InteractionTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(GroupDragTest, MovesTheChosenMarkersByThePointerTravelSinceTheSnapshot) {
  const GroupCase& c = GetParam();
  for (Key key : c.keys) host.keys.Press(key);
  host.cursor.position = {500, 300};
  FormKeyDown(state, host);
  const MarkerPosition before[] = {host.PositionOf(MarkerId::P0), host.PositionOf(MarkerId::P1),
                                   host.PositionOf(MarkerId::P2)};
  PressLeftAt(c.sender, host.ScreenPointOn(c.sender, 7, 7));
  host.log.clear();

  MoveTo(c.sender, {530, 320});

  std::vector<std::string> expected_log;
  for (MarkerId marker : kAllMarkers) {
    MarkerPosition expected = before[static_cast<int>(marker)];
    if (std::find(c.moved.begin(), c.moved.end(), marker) != c.moved.end()) {
      expected = {expected.Left + 30, expected.Top + 20};
    }
    EXPECT_EQ(host.PositionOf(marker), expected) << FakeHost::Name(marker);
  }
  for (MarkerId marker : c.moved) {
    const MarkerPosition p = host.PositionOf(marker);
    expected_log.push_back(FakeHost::Name(marker) + ".Left=" + std::to_string(p.Left));
    expected_log.push_back(FakeHost::Name(marker) + ".Top=" + std::to_string(p.Top));
  }
  expected_log.push_back("repaint");
  EXPECT_EQ(host.log, expected_log);
}

INSTANTIATE_TEST_SUITE_P(
    Modifiers, GroupDragTest,
    ::testing::Values(
        GroupCase{
            "ShiftOnP0", {Key::Shift}, MarkerId::P0, {MarkerId::P0, MarkerId::P1, MarkerId::P2}},
        GroupCase{
            "ShiftOnP1", {Key::Shift}, MarkerId::P1, {MarkerId::P0, MarkerId::P1, MarkerId::P2}},
        GroupCase{
            "ShiftOnP2", {Key::Shift}, MarkerId::P2, {MarkerId::P0, MarkerId::P1, MarkerId::P2}},
        GroupCase{"ShiftCtrlOnP1",
                  {Key::Shift, Key::Control},
                  MarkerId::P1,
                  {MarkerId::P0, MarkerId::P1, MarkerId::P2}},
        GroupCase{"CtrlOnP1", {Key::Control}, MarkerId::P1, {MarkerId::P0, MarkerId::P1}},
        GroupCase{"CtrlOnP2", {Key::Control}, MarkerId::P2, {MarkerId::P0, MarkerId::P2}},
        GroupCase{"CtrlOnP0", {Key::Control}, MarkerId::P0, {}}),
    [](const ::testing::TestParamInfo<GroupCase>& info) { return info.param.name; });

TEST_F(InteractionTest, CtrlDragOfP0MovesNothingButRepaintsAtEveryMove) {
  host.keys.Press(Key::Control);
  PressLeftAt(MarkerId::P0, {470, 245});
  host.log.clear();
  MoveTo(MarkerId::P0, {480, 245});
  MoveTo(MarkerId::P0, {490, 250});
  MoveTo(MarkerId::P0, {490, 250});
  EXPECT_EQ(host.log, (std::vector<std::string>{"repaint", "repaint", "repaint"}));
  EXPECT_EQ(host.PositionOf(MarkerId::P0), (MarkerPosition{400, 199}));
}

TEST_F(InteractionTest, ReleasingShiftMidDragReturnsToAPlainMoveAtTheGrabOffset) {
  host.keys.Press(Key::Shift);
  host.cursor.position = {462, 51};  // where the press below happens
  FormKeyDown(state, host);
  PMouseDown(state, host, Sender(MarkerId::P1), MouseButton::Left, 2, 3);
  PMouseMove(state, host, Sender(MarkerId::P1), 12, 23);  // pointer travel (10, 20)
  EXPECT_EQ(host.PositionOf(MarkerId::P0), (MarkerPosition{410, 219}));
  EXPECT_EQ(host.PositionOf(MarkerId::P1), (MarkerPosition{410, 28}));

  host.keys.Release(Key::Shift);
  FormKeyUp(state);
  PMouseMove(state, host, Sender(MarkerId::P1), 7, 8);
  EXPECT_EQ(host.PositionOf(MarkerId::P1), (MarkerPosition{415, 33}));
  EXPECT_EQ(host.PositionOf(MarkerId::P0), (MarkerPosition{410, 219}));
  EXPECT_EQ(host.PositionOf(MarkerId::P2), (MarkerPosition{258, 219}));
}

TEST_F(InteractionTest, ShiftDownBeforeThePressShiftsTheGroupByTheTravelSinceTheKeyDown) {
  host.keys.Press(Key::Shift);
  host.cursor.position = {100, 100};
  FormKeyDown(state, host);
  PressLeftAt(MarkerId::P1, {467, 55});
  EXPECT_EQ(state.SnapCursor, (ScreenPoint{100, 100}));  // the press keeps the key-down snapshot

  MoveTo(MarkerId::P1, {477, 65});
  EXPECT_EQ(host.PositionOf(MarkerId::P0), (MarkerPosition{777, 164}));
  EXPECT_EQ(host.PositionOf(MarkerId::P1), (MarkerPosition{777, -27}));
  EXPECT_EQ(host.PositionOf(MarkerId::P2), (MarkerPosition{625, 164}));
}

// The press's own position counts, not the pointer's now: a busy program handles the press after
// the pointer has moved on.
TEST_F(InteractionTest, WithoutAKeyDownThePressTakesTheSnapshotWhereItHappened) {
  host.keys.Press(Key::Shift);
  const ScreenPoint local = LocalPoint(MarkerId::P1, {467, 55});
  host.cursor.position = {900, 700};
  PMouseDown(state, host, Sender(MarkerId::P1), MouseButton::Left, local.x, local.y);
  EXPECT_EQ(state.SnapMode, SnapMode::Shift);
  EXPECT_EQ(state.SnapCursor, (ScreenPoint{467, 55}));

  MoveTo(MarkerId::P1, {477, 65});
  EXPECT_EQ(host.PositionOf(MarkerId::P0), (MarkerPosition{410, 209}));
  EXPECT_EQ(host.PositionOf(MarkerId::P1), (MarkerPosition{410, 18}));
  EXPECT_EQ(host.PositionOf(MarkerId::P2), (MarkerPosition{258, 209}));
}

// Only the press is covered: Shift going down mid-drag unseen by the key handler leaves the
// snapshot as it was, here never taken, so every marker lands on the pointer's screen position.
TEST_F(InteractionTest, ShiftAppearingMidDragWithoutASnapshotUsesTheEmptySnapshot) {
  PressLeftAt(MarkerId::P1, {467, 55});
  host.keys.Press(Key::Shift);
  MoveTo(MarkerId::P1, {477, 65});
  for (MarkerId marker : kAllMarkers) {
    EXPECT_EQ(host.PositionOf(marker), (MarkerPosition{477, 65})) << FakeHost::Name(marker);
  }
}

struct PressSnapshotCase {
  const char* name;
  std::vector<Key> keys;
  MouseButton button;
  SnapMode snap_mode;
  bool snapshot;
};

class PressSnapshotTest : public InteractionTest,
                          public ::testing::WithParamInterface<PressSnapshotCase> {};

TEST_P(PressSnapshotTest, SetsSnapModeAsTheKeyDownWould) {
  const PressSnapshotCase& c = GetParam();
  for (Key key : c.keys) host.keys.Press(key);
  host.markers[0] = {-5, 6, 14, 14};
  PMouseDown(state, host, Sender(MarkerId::P2), c.button, 1, 1);
  EXPECT_EQ(state.SnapMode, c.snap_mode);
  EXPECT_EQ(host.cursor.reads, 0);  // the press knows where it happened
  EXPECT_EQ(state.SnapP[MarkerId::P0], (c.snapshot ? MarkerPosition{-5, 6} : MarkerPosition{}));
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

TEST_F(InteractionTest, MarkerReleaseEndsTheSnapshotSoTheNextPressTakesAFreshOne) {
  host.keys.Press(Key::Shift);
  PressLeftAt(MarkerId::P1, {467, 55});
  PMouseUp(state, host, Sender(MarkerId::P1), MouseButton::Left, 7, 7);
  EXPECT_EQ(state.SnapMode, SnapMode::None);

  PressLeftAt(MarkerId::P0, {467, 246});
  EXPECT_EQ(state.SnapMode, SnapMode::Shift);
  EXPECT_EQ(state.SnapCursor, (ScreenPoint{467, 246}));
}

}  // namespace
}  // namespace interaction::testing
