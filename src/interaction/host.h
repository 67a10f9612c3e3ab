#pragma once

#include <cstdint>
#include <optional>

#include "core/colour.h"
#include "core/geometry.h"
#include "core/marker_id.h"
#include "core/measures.h"
#include "interaction/senders.h"
#include "platform/cursor_position.h"
#include "platform/keyboard_state.h"

namespace interaction {

// What a refresh of the panel's readouts covers. The centre readouts follow the markers whenever
// the panel is unfolded; the angle, coordinate and distance readouts and the markers' hints only
// while a move is in progress, so that a coordinate the user types stays as typed.
enum class ReadoutRefresh { Centres, CentresAndMeasures };

// What the interaction handlers need from the window that owns the markers and the panel.
// Positions are window client pixels; the client area starts at the work area's corner.
class Host {
 public:
  virtual ~Host() = default;

  [[nodiscard]] virtual core::Rect MarkerBounds(core::MarkerId marker) const = 0;
  virtual void SetMarkerLeft(core::MarkerId marker, std::int32_t left) = 0;
  virtual void SetMarkerTop(core::MarkerId marker, std::int32_t top) = 0;

  // The panel as drawn: on a high-DPI screen its size is the scaled one.
  [[nodiscard]] virtual core::Rect PanelBounds() const = 0;
  virtual void SetPanelLeft(std::int32_t left) = 0;
  virtual void SetPanelTop(std::int32_t top) = 0;

  // Repaints the whole overlay synchronously; a failure inside it is reported there and does
  // not reach the caller. `moved` is the marker a drag or an arrow key has just moved, which the
  // loupe follows; none for any other repaint.
  virtual void RepaintOverlay(std::optional<core::MarkerId> moved = std::nullopt) = 0;
  // Writes the readouts for the markers' present positions. Called after the repaint that shows
  // them; a failure inside it is reported there and does not reach the caller.
  virtual void RefreshReadouts(ReadoutRefresh refresh) = 0;
  // Repaints one marker's square, which removes any hover or selection fill on it.
  virtual void RepaintMarker(core::MarkerId marker) = 0;
  // Fills the marker's whole square until that area is next repainted.
  virtual void FillMarker(core::MarkerId marker, core::Colour colour) = 0;

  // The window's client origin in screen pixels.
  [[nodiscard]] virtual core::Point ClientOrigin() const = 0;
  // The primary display's size in pixels, read afresh at every use.
  [[nodiscard]] virtual std::int32_t ScreenWidth() const = 0;
  [[nodiscard]] virtual std::int32_t ScreenHeight() const = 0;

  [[nodiscard]] virtual const platform::KeyboardState& Keyboard() const = 0;
  [[nodiscard]] virtual const platform::CursorPosition& Cursor() const = 0;

  // The markers and coordinate fields that send events to the shared handlers.
  [[nodiscard]] virtual const SenderIds& Senders() const = 0;
};

}  // namespace interaction
