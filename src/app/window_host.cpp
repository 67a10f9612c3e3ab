/*
 * Carries the interaction handlers' requests to the overlay window, the marker boxes and the
 * panel. Positions are read from the controls and written straight back to them, with no copy kept
 * here, so a refresh sees the latest move. Setting a position neither repaints nor rewrites a
 * readout by itself here; the caller asks for those separately. Readouts go through the measure
 * step, which shares its cache with the paint pass.
 */
#include "app/window_host.h"

#include "figure/measure_step.h"
#include "panel/panel_commands.h"
#include "toolkit/bevel_panel.h"

namespace app {

WindowHost::WindowHost(WindowServices services, toolkit::OverlayWindow& form,
                       panel::PanelControls& controls, core::PerMarker<toolkit::PaintBox*> markers,
                       figure::PanelFields& fields, figure::MeasureCache& measures)
    : services_(services),
      form_(form),
      controls_(controls),
      markers_(markers),
      fields_(fields),
      measures_(measures) {
  // Registers each marker's box and its two coordinate fields, so that an event's sender can be
  // traced to a marker and axis. The controls must already exist.
  for (core::MarkerId marker : core::kAllMarkers) {
    senders_.AddMarker(marker, *markers_[marker]);
    for (core::Axis axis : core::kBothAxes) {
      senders_.AddCoordinateField({marker, axis}, controls_.Edit({marker, axis}));
    }
  }
}

core::Rect WindowHost::MarkerBounds(core::MarkerId marker) const {
  return Box(marker).Bounds();
}

void WindowHost::SetMarkerLeft(core::MarkerId marker, std::int32_t left) {
  Box(marker).Left = left;
}

void WindowHost::SetMarkerTop(core::MarkerId marker, std::int32_t top) {
  Box(marker).Top = top;
}

core::Rect WindowHost::PanelBounds() const {
  return controls_.Container().Bounds();
}

// The panel is placed by its whole rectangle, so the current one is read and only x replaced; top
// and size stay as they were.
void WindowHost::SetPanelLeft(std::int32_t left) {
  toolkit::BevelPanel& panel = controls_.Container();
  core::Rect bounds = panel.Bounds();
  bounds.x = left;
  panel.SetBounds(bounds);
}

void WindowHost::SetPanelTop(std::int32_t top) {
  toolkit::BevelPanel& panel = controls_.Container();
  core::Rect bounds = panel.Bounds();
  bounds.y = top;
  panel.SetBounds(bounds);
}

// The callback runs before the repaint, so what it changes is in place for that frame. An empty
// `moved` skips it and still repaints.
void WindowHost::RepaintOverlay(std::optional<core::MarkerId> moved) {
  if (moved && OnMarkerMoved) OnMarkerMoved(*moved);
  form_.Repaint();
}

void WindowHost::RefreshReadouts(interaction::ReadoutRefresh refresh) {
  figure::MeasureInputs inputs;
  inputs.markerO = MarkerBounds(core::MarkerId::O);
  inputs.markerA = MarkerBounds(core::MarkerId::A);
  inputs.markerB = MarkerBounds(core::MarkerId::B);
  inputs.unfolded = panel::IsUnfolded(controls_.FoldButton());
  inputs.measures = refresh == interaction::ReadoutRefresh::CentresAndMeasures;
  // Asked on every refresh, so a newly chosen unit or calibration applies at the next one. Without
  // a callback the inputs keep their default scale.
  if (DistanceScale) inputs.scale = DistanceScale();
  // The step captures the local `inputs` by reference, so it has to finish before Run returns; a
  // deferred call would read a dead object.
  services_.dispatcher.Run([&] { figure::RunMeasureStep(inputs, fields_, measures_); });
}

void WindowHost::RepaintMarker(core::MarkerId marker) {
  form_.RepaintBox(Box(marker));
}

void WindowHost::FillMarker(core::MarkerId marker, core::Colour colour) {
  form_.FillBox(Box(marker), colour);
}

core::Point WindowHost::ClientOrigin() const {
  return form_.ClientOrigin();
}

std::int32_t WindowHost::ScreenWidth() const {
  return services_.monitor.Geometry().width;
}

std::int32_t WindowHost::ScreenHeight() const {
  return services_.monitor.Geometry().height;
}

}  // namespace app
