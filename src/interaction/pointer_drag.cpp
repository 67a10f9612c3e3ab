#include "interaction/pointer_drag.h"

#include "interaction/marker_moves.h"
#include "interaction/position_limits.h"
#include "interaction/senders.h"
#include "interaction/snapshot.h"

namespace interaction {
namespace {

// An event point in 64 bits, so that mapping it never overflows.
struct WidePoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// The event point (x, y) of a control at (left, top), in window client pixels.
WidePoint InWindow(std::int32_t left, std::int32_t top, std::int32_t x, std::int32_t y) {
  return {std::int64_t{left} + x, std::int64_t{top} + y};
}

// A window client point in screen pixels.
WidePoint OnScreen(const Host& host, const WidePoint& window) {
  const core::Point origin = host.ClientOrigin();
  return {window.x + origin.x, window.y + origin.y};
}

// Each marker of the group lands at its snapshot position shifted by the pointer's screen travel
// since the snapshot.
void MoveGroup(const InteractionState& state, Host& host, const MarkerGroup& group,
               const WidePoint& screen) {
  const std::int64_t dx = screen.x - state.SnapshotPointer.x;
  const std::int64_t dy = screen.y - state.SnapshotPointer.y;
  for (core::MarkerId marker : group.Markers()) {
    const core::Point& snap = state.SnapshotPositions[marker];
    PlaceMarker(host, marker, snap.x + dx, snap.y + dy);
  }
}

void DragMarker(const InteractionState& state, Host& host, core::MarkerId marker, std::int32_t x,
                std::int32_t y) {
  const core::Rect bounds = host.MarkerBounds(marker);
  const WidePoint pointer = InWindow(bounds.x, bounds.y, x, y);
  const platform::KeyboardState& keys = host.Keyboard();
  if (ModifierDown(keys)) {
    MoveGroup(state, host, MarkersMoved(keys, marker), OnScreen(host, pointer));
  } else {
    PlaceMarker(host, marker, pointer.x - state.GrabX, pointer.y - state.GrabY);
  }
  const bool moved = host.MarkerBounds(marker) != bounds;
  host.RepaintOverlay(moved ? std::optional(marker) : std::nullopt);
  host.RefreshReadouts(ReadoutRefresh::CentresAndMeasures);
}

void DragPanel(const InteractionState& state, Host& host, std::int32_t x, std::int32_t y) {
  const core::Rect bounds = host.PanelBounds();
  const WidePoint pointer = InWindow(bounds.x, bounds.y, x, y);
  host.SetPanelLeft(SaturatePanelCoordinate(pointer.x - state.GrabX, bounds.width));
  host.SetPanelTop(SaturatePanelCoordinate(pointer.y - state.GrabY, bounds.height));
}

// Four tests in order, each on the position the one before left: the left, right, top and bottom
// screen edges. The bottom test comes last, so a panel taller than the screen ends above its top.
void PullPanelOntoScreen(Host& host) {
  core::Rect panel = host.PanelBounds();
  const std::int64_t screen_width = host.ScreenWidth();
  const std::int64_t screen_height = host.ScreenHeight();
  if (panel.x < 0) {
    panel.x = 0;
    host.SetPanelLeft(panel.x);
  }
  if (std::int64_t{panel.x} + panel.width > screen_width) {
    panel.x = SaturatePanelCoordinate(screen_width - panel.width, panel.width);
    host.SetPanelLeft(panel.x);
  }
  if (panel.y < 0) {
    panel.y = 0;
    host.SetPanelTop(panel.y);
  }
  if (std::int64_t{panel.y} + panel.height > screen_height) {
    panel.y = SaturatePanelCoordinate(screen_height - panel.height, panel.height);
    host.SetPanelTop(panel.y);
  }
}

}  // namespace

void BeginDrag(InteractionState& state, Host& host, const toolkit::Component& sender,
               toolkit::MouseButton button, std::int32_t x, std::int32_t y) {
  const std::optional<core::MarkerId> marker = host.Senders().MarkerOf(sender);
  if (marker) host.RepaintMarker(*marker);
  if (button != toolkit::MouseButton::Left) return;
  state.GrabX = x;
  state.GrabY = y;
  state.Moving = true;
  // A modifier that went down while the window had no keyboard focus left no snapshot; without
  // one the group would start from stale positions, so take it at the press, where the press
  // happened: the pointer may have moved on while the program was busy.
  if (marker && state.SnapMode == SnapMode::None) {
    const core::Rect bounds = host.MarkerBounds(*marker);
    const WidePoint screen = OnScreen(host, InWindow(bounds.x, bounds.y, x, y));
    // A press happens on the screen, so its screen position fits the snapshot's 32 bits.
    TakeModifierSnapshots(
        state, host,
        core::Point{static_cast<std::int32_t>(screen.x), static_cast<std::int32_t>(screen.y)});
  }
}

void DragTo(InteractionState& state, Host& host, const toolkit::Component& sender, std::int32_t x,
            std::int32_t y) {
  if (!state.Moving) return;
  if (const std::optional<core::MarkerId> marker = host.Senders().MarkerOf(sender)) {
    DragMarker(state, host, *marker, x, y);
  } else if (IsControlPanel(sender)) {
    DragPanel(state, host, x, y);
  }
}

void EndDrag(InteractionState& state, Host& host, const toolkit::Component& sender,
             toolkit::MouseButton /*button*/, std::int32_t /*x*/, std::int32_t /*y*/) {
  if (const std::optional<core::MarkerId> marker = host.Senders().MarkerOf(sender)) {
    host.FillMarker(*marker, core::kLime);
    state.Selected = *marker;
  } else if (IsControlPanel(sender)) {
    PullPanelOntoScreen(host);
  }
  state.Moving = false;
  state.SnapMode = SnapMode::None;
}

}  // namespace interaction
