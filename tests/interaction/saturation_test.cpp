/*
 * Puts markers or the panel at the limits of 32-bit coordinates, drives a key step or a drag, and
 * compares the positions left in the host. The arrow cases come from a table, while separate tests
 * cover a group drag, the drag of one marker and the drag of the panel. Each test sets its
 * geometry before the key press or BeginDrag, since the movement starts from there.
 */
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/interaction/interaction_fixture.h"

// Positions near the ends of the 32-bit range: every result saturates so that a marker's centre
// (Left + 7 for a 14-pixel marker) and the panel's far edge stay representable.
namespace interaction::testing {
namespace {

using platform::Key;
using toolkit::MouseButton;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// Largest corner coordinate a marker may have: adding 7 for the centre gives exactly kMax. The
// lower end needs no such margin, because kMin + 7 is representable.
constexpr std::int32_t kMarkerMax = kMax - 7;

struct EdgeStepCase {
  const char* name;
  Key arrow;
  core::Point start;
  core::Point end;
};

class ArrowSaturationTest : public InteractionTest,
                            public ::testing::WithParamInterface<EdgeStepCase> {};

TEST_P(ArrowSaturationTest, StepStopsAtTheEndOfTheRange) {
  const EdgeStepCase& c = GetParam();
  host.markers[1] = {c.start.x, c.start.y, 14, 14};
  state.Selected = core::MarkerId::A;
  host.keys.Hold({c.arrow});
  KeyPressed(state, host);
  EXPECT_EQ(host.PositionOf(core::MarkerId::A), c.end);
  // One repaint is expected even when the step leaves the marker where it was, as with Left from
  // kMin.
  EXPECT_EQ(host.OverlayRepaints(), 1);
}

// The last case starts beyond the marker limit, and the step to the right then moves the marker
// back by 7, from kMax to kMarkerMax.
INSTANTIATE_TEST_SUITE_P(
    Ends, ArrowSaturationTest,
    ::testing::Values(EdgeStepCase{"Left", Key::Left, {kMin, 0}, {kMin, 0}},
                      EdgeStepCase{"Up", Key::Up, {0, kMin}, {0, kMin}},
                      EdgeStepCase{"Right", Key::Right, {kMarkerMax, 0}, {kMarkerMax, 0}},
                      EdgeStepCase{"Down", Key::Down, {0, kMarkerMax}, {0, kMarkerMax}},
                      EdgeStepCase{"RightPastTheEnd", Key::Right, {kMax, 0}, {kMarkerMax, 0}}),
    [](const ::testing::TestParamInfo<EdgeStepCase>& info) { return info.param.name; });

// With Shift held the drag of A by (1000, -1000) moves all three markers, each clamped on its own.
// O has room for only 10 pixels each way and stops at both limits, yet B still gets its full 1000
// in x and A its full -1000 in y.
TEST_F(InteractionTest, GroupMoveSaturatesEachMarker) {
  host.markers[0] = {kMarkerMax - 10, kMin + 10, 14, 14};
  host.markers[1] = {kMarkerMax - 100, 0, 14, 14};
  host.markers[2] = {0, kMin, 14, 14};
  host.keys.Press(Key::Shift);
  host.cursor.position = {host.origin.x + (kMarkerMax - 100), host.origin.y};  // at the press
  BeginDrag(state, host, Sender(core::MarkerId::A), MouseButton::Left, 0, 0);
  DragTo(state, host, Sender(core::MarkerId::A), 1000,
         -1000);  // the pointer's screen x passes kMax
  EXPECT_EQ(host.PositionOf(core::MarkerId::O), (core::Point{kMarkerMax, kMin}));
  EXPECT_EQ(host.PositionOf(core::MarkerId::A), (core::Point{kMarkerMax, -1000}));
  EXPECT_EQ(host.PositionOf(core::MarkerId::B), (core::Point{1000, kMin}));
}

TEST_F(InteractionTest, PlainDragSaturates) {
  host.markers[2] = {kMarkerMax - 5, kMin + 5, 14, 14};
  BeginDrag(state, host, Sender(core::MarkerId::B), MouseButton::Left, 0, 0);
  // The offsets are themselves the range limits, so a plain 32-bit sum such as kMarkerMax - 5 +
  // kMax would overflow before it could be clamped.
  DragTo(state, host, Sender(core::MarkerId::B), kMax, kMin);
  EXPECT_EQ(host.PositionOf(core::MarkerId::B), (core::Point{kMarkerMax, kMin}));
}

TEST_F(InteractionTest, PanelDragSaturatesAndTheReleasePullsItBack) {
  // The panel is 200 wide, so its largest x is kMax - 200. It starts 5 short of that limit and 5
  // below the top one, and the drag by (100, -100) overshoots both.
  host.panel = {kMax - 205, kMin + 5, 200, 235};
  BeginDrag(state, host, panel, MouseButton::Left, 0, 0);
  DragTo(state, host, panel, 100, -100);
  EXPECT_EQ(host.panel.x, kMax - 200);
  EXPECT_EQ(host.panel.y, kMin);
  // The checks above see the panel still at the limits, so the pull-back belongs to the release
  // and not to DragTo. Afterwards the right edge is at 1720 + 200 = 1920 and the top at 0.
  EndDrag(state, host, panel, MouseButton::Left, 100, -100);
  EXPECT_EQ(host.panel.x, 1720);
  EXPECT_EQ(host.panel.y, 0);
}

}  // namespace
}  // namespace interaction::testing
