#include "interaction/snapshot.h"

namespace interaction {

void TakeSnapshot(InteractionState& state, const Host& host,
                  std::optional<platform::ScreenPoint> pointer) {
  state.SnapCursor = pointer ? *pointer : host.Cursor().Position();
  for (MarkerId marker : kAllMarkers) {
    const core::MarkerRect bounds = host.MarkerBounds(marker);
    state.SnapP[marker] = {bounds.Left, bounds.Top};
  }
}

void TakeModifierSnapshots(InteractionState& state, const Host& host,
                           std::optional<platform::ScreenPoint> pointer) {
  const platform::KeyboardState& keys = host.Keyboard();
  if (keys.IsDown(platform::Key::Shift) && state.SnapMode != SnapMode::Shift) {
    TakeSnapshot(state, host, pointer);
    state.SnapMode = SnapMode::Shift;
  }
  if (keys.IsDown(platform::Key::Control) && state.SnapMode != SnapMode::Ctrl) {
    TakeSnapshot(state, host, pointer);
    state.SnapMode = SnapMode::Ctrl;
  }
}

}  // namespace interaction
