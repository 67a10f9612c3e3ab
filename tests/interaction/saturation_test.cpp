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
constexpr std::int32_t kMarkerMax = kMax - 7;

struct EdgeStepCase {
  const char* name;
  Key arrow;
  MarkerPosition start;
  MarkerPosition end;
};

class ArrowSaturationTest : public InteractionTest,
                            public ::testing::WithParamInterface<EdgeStepCase> {};

TEST_P(ArrowSaturationTest, StepStopsAtTheEndOfTheRange) {
  const EdgeStepCase& c = GetParam();
  host.markers[1] = {c.start.Left, c.start.Top, 14, 14};
  state.Selected = MarkerId::P1;
  host.keys.Hold({c.arrow});
  FormKeyDown(state, host);
  EXPECT_EQ(host.PositionOf(MarkerId::P1), c.end);
  EXPECT_EQ(host.OverlayRepaints(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ArrowSaturationTest,
    ::testing::Values(EdgeStepCase{"Left", Key::Left, {kMin, 0}, {kMin, 0}},
                      EdgeStepCase{"Up", Key::Up, {0, kMin}, {0, kMin}},
                      EdgeStepCase{"Right", Key::Right, {kMarkerMax, 0}, {kMarkerMax, 0}},
                      EdgeStepCase{"Down", Key::Down, {0, kMarkerMax}, {0, kMarkerMax}},
                      EdgeStepCase{"RightPastTheEnd", Key::Right, {kMax, 0}, {kMarkerMax, 0}}),
    [](const ::testing::TestParamInfo<EdgeStepCase>& info) { return info.param.name; });

TEST_F(InteractionTest, GroupMoveSaturatesEachMarker) {
  host.markers[0] = {kMarkerMax - 10, kMin + 10, 14, 14};
  host.markers[1] = {kMarkerMax - 100, 0, 14, 14};
  host.markers[2] = {0, kMin, 14, 14};
  host.keys.Press(Key::Shift);
  host.cursor.position = {host.origin.x + kMarkerMax - 100, host.origin.y};  // at the press
  PMouseDown(state, host, Sender(MarkerId::P1), MouseButton::Left, 0, 0);
  PMouseMove(state, host, Sender(MarkerId::P1), 1000, -1000);  // the pointer's screen x passes kMax
  EXPECT_EQ(host.PositionOf(MarkerId::P0), (MarkerPosition{kMarkerMax, kMin}));
  EXPECT_EQ(host.PositionOf(MarkerId::P1), (MarkerPosition{kMarkerMax, -1000}));
  EXPECT_EQ(host.PositionOf(MarkerId::P2), (MarkerPosition{1000, kMin}));
}

TEST_F(InteractionTest, PlainDragSaturates) {
  host.markers[2] = {kMarkerMax - 5, kMin + 5, 14, 14};
  PMouseDown(state, host, Sender(MarkerId::P2), MouseButton::Left, 0, 0);
  PMouseMove(state, host, Sender(MarkerId::P2), kMax, kMin);
  EXPECT_EQ(host.PositionOf(MarkerId::P2), (MarkerPosition{kMarkerMax, kMin}));
}

TEST_F(InteractionTest, PanelDragSaturatesAndTheReleasePullsItBack) {
  host.panel = {kMax - 205, kMin + 5, 200, 235};
  PMouseDown(state, host, panel, MouseButton::Left, 0, 0);
  PMouseMove(state, host, panel, 100, -100);
  EXPECT_EQ(host.panel.Left, kMax - 200);
  EXPECT_EQ(host.panel.Top, kMin);
  PMouseUp(state, host, panel, MouseButton::Left, 100, -100);
  EXPECT_EQ(host.panel.Left, 1720);
  EXPECT_EQ(host.panel.Top, 0);
}

}  // namespace
}  // namespace interaction::testing
