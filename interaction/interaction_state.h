#pragma once

#include <cstdint>
#include <string>

#include "platform/cursor_position.h"

namespace interaction {

// A marker's position as Left then Top, in window client pixels.
struct MarkerPosition {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  friend bool operator==(const MarkerPosition&, const MarkerPosition&) = default;
};

// The window's interaction state, shared by dragging, nudging, coordinate entry and the paint pass.
struct InteractionState {
  // A drag, an arrow step or the start-up repaint is in progress.
  bool Moving = false;
  // The modifier whose snapshot was taken last since the last key or button release:
  // 0 none, 1 Shift, 2 Ctrl.
  std::int32_t SnapMode = 0;
  // The pointer inside the pressed control at the left-button press, in its client pixels.
  std::int32_t GrabX = 0;
  std::int32_t GrabY = 0;
  // The markers' positions and the pointer's screen position at the last snapshot.
  MarkerPosition SnapP0;
  MarkerPosition SnapP1;
  MarkerPosition SnapP2;
  platform::ScreenPoint SnapCursor;
  // "p0", "p1" or "p2": the marker that last received a button release; empty before that.
  std::string Selected;
};

inline constexpr std::int32_t kSnapNone = 0;
inline constexpr std::int32_t kSnapShift = 1;
inline constexpr std::int32_t kSnapCtrl = 2;

}  // namespace interaction
