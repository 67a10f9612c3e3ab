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

// The event point of a control at (left, top) in screen pixels (S) and in window client pixels (Q).
struct PointerPosition {
  WidePoint screen;
  WidePoint window;
};

PointerPosition LocatePointer(const Host& host, std::int32_t left, std::int32_t top, std::int32_t x,
                              std::int32_t y) {
  const platform::ScreenPoint origin = host.ClientOrigin();
  const WidePoint screen{std::int64_t{origin.x} + left + x, std::int64_t{origin.y} + top + y};
  return {screen, {screen.x - origin.x, screen.y - origin.y}};
}

// Each marker of the group lands at its snapshot position shifted by the pointer's screen travel
// since the snapshot.
void MoveGroup(const InteractionState& state, Host& host, const MarkerGroup& group,
               const WidePoint& screen) {
  const std::int64_t dx = screen.x - state.SnapCursor.x;
  const std::int64_t dy = screen.y - state.SnapCursor.y;
  for (MarkerId marker : group.Markers()) {
    const MarkerPosition& snap = state.SnapP[marker];
    PlaceMarker(host, marker, snap.Left + dx, snap.Top + dy);
  }
}

void DragMarker(const InteractionState& state, Host& host, MarkerId marker, std::int32_t x,
                std::int32_t y) {
  const core::MarkerRect bounds = host.MarkerBounds(marker);
  const PointerPosition pointer = LocatePointer(host, bounds.Left, bounds.Top, x, y);
  const platform::KeyboardState& keys = host.Keyboard();
  if (ModifierDown(keys)) {
    MoveGroup(state, host, MarkersMoved(keys, marker), pointer.screen);
  } else {
    PlaceMarker(host, marker, pointer.window.x - state.GrabX, pointer.window.y - state.GrabY);
  }
  host.RepaintOverlay();
}

void DragPanel(const InteractionState& state, Host& host, std::int32_t x, std::int32_t y) {
  const ControlBounds bounds = host.PanelBounds();
  const PointerPosition pointer = LocatePointer(host, bounds.Left, bounds.Top, x, y);
  host.SetPanelLeft(SaturatePanelCoordinate(pointer.window.x - state.GrabX, bounds.Width));
  host.SetPanelTop(SaturatePanelCoordinate(pointer.window.y - state.GrabY, bounds.Height));
}

// Four tests in order, each on the position the one before left: the left, right, top and bottom
// screen edges. The bottom test comes last, so a panel taller than the screen ends above its top.
void PullPanelOntoScreen(Host& host) {
  ControlBounds panel = host.PanelBounds();
  const std::int64_t screen_width = host.ScreenWidth();
  const std::int64_t screen_height = host.ScreenHeight();
  if (panel.Left < 0) {
    panel.Left = 0;
    host.SetPanelLeft(panel.Left);
  }
  if (std::int64_t{panel.Left} + panel.Width > screen_width) {
    panel.Left = SaturatePanelCoordinate(screen_width - panel.Width, panel.Width);
    host.SetPanelLeft(panel.Left);
  }
  if (panel.Top < 0) {
    panel.Top = 0;
    host.SetPanelTop(panel.Top);
  }
  if (std::int64_t{panel.Top} + panel.Height > screen_height) {
    panel.Top = SaturatePanelCoordinate(screen_height - panel.Height, panel.Height);
    host.SetPanelTop(panel.Top);
  }
}

}  // namespace

void PMouseDown(InteractionState& state, Host& host, const toolkit::Component& sender,
                toolkit::MouseButton button, std::int32_t x, std::int32_t y) {
  const std::optional<MarkerId> marker = host.Senders().MarkerOf(sender);
  if (marker) host.RepaintMarker(*marker);
  if (button != toolkit::MouseButton::Left) return;
  state.GrabX = x;
  state.GrabY = y;
  state.Moving = true;
  // A modifier that went down while the window had no keyboard focus left no snapshot; without
  // one the group would start from stale positions, so take it at the press, where the press
  // happened: the pointer may have moved on while the program was busy.
  if (marker && state.SnapMode == SnapMode::None) {
    const core::MarkerRect bounds = host.MarkerBounds(*marker);
    const WidePoint screen = LocatePointer(host, bounds.Left, bounds.Top, x, y).screen;
    // A press happens on the screen, so its screen position fits the snapshot's 32 bits.
    TakeModifierSnapshots(state, host,
                          platform::ScreenPoint{static_cast<std::int32_t>(screen.x),
                                                static_cast<std::int32_t>(screen.y)});
  }
}

void PMouseMove(InteractionState& state, Host& host, const toolkit::Component& sender,
                std::int32_t x, std::int32_t y) {
  if (!state.Moving) return;
  if (const std::optional<MarkerId> marker = host.Senders().MarkerOf(sender)) {
    DragMarker(state, host, *marker, x, y);
  } else if (IsControlPanel(sender)) {
    DragPanel(state, host, x, y);
  }
}

void PMouseUp(InteractionState& state, Host& host, const toolkit::Component& sender,
              toolkit::MouseButton /*button*/, std::int32_t /*x*/, std::int32_t /*y*/) {
  if (const std::optional<MarkerId> marker = host.Senders().MarkerOf(sender)) {
    host.FillMarker(*marker, toolkit::kLime);
    state.Selected = *marker;
  } else if (IsControlPanel(sender)) {
    PullPanelOntoScreen(host);
  }
  state.Moving = false;
  state.SnapMode = SnapMode::None;
}

}  // namespace interaction
