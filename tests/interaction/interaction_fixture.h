#pragma once

#include <gtest/gtest.h>

#include "interaction/interaction.h"
#include "tests/interaction/fake_host.h"
#include "toolkit/component.h"

namespace interaction::testing {

// The interaction state, a fake window and the senders the window's controls would pass: the
// markers and the coordinate fields, known to the window as its senders.
class InteractionTest : public ::testing::Test {
 protected:
  InteractionTest() {
    for (core::MarkerId marker : core::kAllMarkers) {
      host.senders.AddMarker(marker, Sender(marker));
      for (core::Axis axis : core::kBothAxes) {
        host.senders.AddCoordinateField({marker, axis}, Field({marker, axis}));
      }
    }
  }

  const toolkit::Component& Sender(core::MarkerId marker) const {
    return markers_[static_cast<int>(marker)];
  }
  const toolkit::Component& Field(core::MarkerCoordinate field) const {
    return fields_[static_cast<int>(field.marker)][static_cast<int>(field.axis)];
  }
  // Presses, moves and releases with the event point given in screen pixels, as the pointer is
  // seen by the cursor service; the handlers receive it in the sender's client pixels.
  void PressLeftAt(core::MarkerId marker, core::Point screen) {
    const core::Point local = LocalPoint(marker, screen);
    host.cursor.position = screen;
    BeginDrag(state, host, Sender(marker), toolkit::MouseButton::Left, local.x, local.y);
  }
  void MoveTo(core::MarkerId marker, core::Point screen) {
    const core::Point local = LocalPoint(marker, screen);
    host.cursor.position = screen;
    DragTo(state, host, Sender(marker), local.x, local.y);
  }
  core::Point LocalPoint(core::MarkerId marker, core::Point screen) const {
    const core::Point corner = host.ScreenPointOn(marker, 0, 0);
    return {screen.x - corner.x, screen.y - corner.y};
  }

  InteractionState state;
  FakeHost host;
  const toolkit::Component panel{"Panel1", toolkit::ComponentKind::BevelPanel};

 private:
  const toolkit::Component markers_[3] = {{"P0", toolkit::ComponentKind::PaintBox},
                                          {"P1", toolkit::ComponentKind::PaintBox},
                                          {"P2", toolkit::ComponentKind::PaintBox}};
  const toolkit::Component fields_[3][2] = {
      {{"zah0x", toolkit::ComponentKind::Edit}, {"zah0y", toolkit::ComponentKind::Edit}},
      {{"zah1x", toolkit::ComponentKind::Edit}, {"zah1y", toolkit::ComponentKind::Edit}},
      {{"zah2x", toolkit::ComponentKind::Edit}, {"zah2y", toolkit::ComponentKind::Edit}}};
};

}  // namespace interaction::testing
