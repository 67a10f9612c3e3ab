/*
 * Moves the selected marker, or the group the modifier keys choose, by one pixel for each held
 * arrow. A key press first takes any modifier snapshot that is due, then goes through the arrows
 * in table order, each step starting from the bounds the one before left. The selection comes from
 * the end of a drag, and the snapshot mode reset on key release is shared with dragging.
 */
#include "interaction/keyboard_nudge.h"

#include <cstdint>

#include "interaction/marker_moves.h"
#include "interaction/snapshot.h"

namespace interaction {
namespace {

struct ArrowStep {
  platform::Key key;
  std::int32_t dx;
  std::int32_t dy;
};

constexpr ArrowStep kArrowSteps[] = {
    {platform::Key::Left, -1, 0},
    {platform::Key::Up, 0, -1},
    {platform::Key::Right, 1, 0},
    {platform::Key::Down, 0, 1},
};

// Each chosen marker moves by one assignment, to its Left or to its Top.
void StepMarkers(Host& host, const MarkerGroup& group, const ArrowStep& step) {
  for (core::MarkerId marker : group.Markers()) {
    const core::Rect bounds = host.MarkerBounds(marker);
    if (step.dx != 0) {
      SetMarkerLeftSaturated(host, marker, std::int64_t{bounds.x} + step.dx);
    } else {
      // Widened before the addition, so a step of -1 from the 32-bit minimum saturates instead of
      // overflowing.
      SetMarkerTopSaturated(host, marker, std::int64_t{bounds.y} + step.dy);
    }
  }
}

}  // namespace

void KeyPressed(InteractionState& state, Host& host) {
  // Comes before the selection test because a group drag needs this snapshot even when no marker
  // has been selected yet.
  TakeModifierSnapshots(state, host);
  if (!state.Selected) return;
  const core::MarkerId selected = *state.Selected;
  const platform::KeyboardState& keys = host.Keyboard();
  for (const ArrowStep& step : kArrowSteps) {
    if (!keys.IsDown(step.key)) continue;
    const core::Rect before = host.MarkerBounds(selected);
    StepMarkers(host, MarkersMoved(keys, selected), step);
    // False when the marker sits at its limit, or when Ctrl is held with O selected, which gives
    // an empty group.
    const bool moved = host.MarkerBounds(selected) != before;
    host.RepaintOverlay(moved ? std::optional(selected) : std::nullopt);
    host.RefreshReadouts(ReadoutRefresh::CentresAndMeasures);
  }
}

void KeyReleased(InteractionState& state) {
  state.SnapMode = SnapMode::None;
}

}  // namespace interaction
