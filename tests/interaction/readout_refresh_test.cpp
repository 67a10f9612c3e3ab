/*
 * Plays short scripted interactions against the fixture's state and host, and checks when the
 * panel readouts are refreshed and which of them take part. A RefreshCase pairs an Action with the
 * refreshes it should cause; Act carries the action out through the interaction handlers. The host
 * logs refreshes and repaints as a side effect, so Act has to run before the comparisons in the
 * test body.
 */
#include <cstddef>
#include <string>
#include <vector>

#include "tests/interaction/interaction_fixture.h"

namespace interaction::testing {
namespace {

using platform::Key;
using toolkit::MouseButton;

enum class Action {
  TypeCoordinate,
  TwoArrowSteps,
  TwoDragSteps,
  ClickAndPanelDrag,
  TypeWhileDragging
};

struct RefreshCase {
  const char* name;
  Action action;
  // An entry is true when the measure readouts were refreshed too, false when only the centres
  // were. An empty list means that no refresh may happen at all.
  std::vector<bool> measures_at_refresh;  // one entry per refresh, in order
};

class ReadoutRefreshTest : public InteractionTest,
                           public ::testing::WithParamInterface<RefreshCase> {
 protected:
  void Act(Action action) {
    const toolkit::Component& a_x = Field({core::MarkerId::A, core::Axis::X});
    switch (action) {
      case Action::TypeCoordinate:
        MoveToTypedCoordinate(state, host, a_x, "120");
        break;
      case Action::TwoArrowSteps:
        state.Selected = core::MarkerId::B;
        // Both arrows are held during a single KeyPressed, which moves the marker once per arrow,
        // so this one call accounts for both expected refreshes.
        host.keys.Hold({Key::Left, Key::Down});
        KeyPressed(state, host);
        break;
      case Action::TwoDragSteps:
        PressLeftAt(core::MarkerId::O, {470, 250});
        MoveTo(core::MarkerId::O, {480, 250});
        MoveTo(core::MarkerId::O, {490, 260});
        break;
      case Action::ClickAndPanelDrag:
        PressLeftAt(core::MarkerId::A, {470, 60});
        // Press and release with no move between them, so the marker stays put and nothing is
        // refreshed.
        EndDrag(state, host, Sender(core::MarkerId::A), MouseButton::Left, 0, 0);
        BeginDrag(state, host, panel, MouseButton::Left, 10, 10);
        DragTo(state, host, panel, 40, 50);
        EndDrag(state, host, panel, MouseButton::Left, 40, 50);
        break;
      case Action::TypeWhileDragging:
        PressLeftAt(core::MarkerId::A, {470, 60});
        // The drag is still open here, with no EndDrag before it. The same call refreshes once in
        // TypeCoordinate but must do nothing now.
        MoveToTypedCoordinate(state, host, a_x, "120");
        break;
    }
  }
};

// The centre readouts follow every move of the markers; the measure readouts only a move in
// progress, never a typed coordinate. Each refresh comes after the repaint that shows the move.
TEST_P(ReadoutRefreshTest, FollowsEachRepaintOfMovedMarkers) {
  Act(GetParam().action);
  EXPECT_EQ(host.measures_at_refresh, GetParam().measures_at_refresh);
  // Refresh number i must have seen exactly i repaints, so two steps expect {1, 2}. A refresh that
  // ran ahead of its repaint would log 0 in first place.
  std::vector<int> one_repaint_each;
  for (std::size_t i = 1; i <= GetParam().measures_at_refresh.size(); ++i) {
    one_repaint_each.push_back(static_cast<int>(i));
  }
  EXPECT_EQ(host.repaints_before_refresh, one_repaint_each);
}

INSTANTIATE_TEST_SUITE_P(
    Interactions, ReadoutRefreshTest,
    ::testing::Values(
        RefreshCase{"TypedCoordinateRefreshesTheCentresOnly", Action::TypeCoordinate, {false}},
        RefreshCase{"ArrowStepsRefreshEverything", Action::TwoArrowSteps, {true, true}},
        RefreshCase{"DragStepsRefreshEverything", Action::TwoDragSteps, {true, true}},
        RefreshCase{"ClickAndPanelDragRefreshNothing", Action::ClickAndPanelDrag, {}},
        RefreshCase{"TypingDuringADragIsIgnored", Action::TypeWhileDragging, {}}),
    [](const ::testing::TestParamInfo<RefreshCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace interaction::testing
