#include "app/window_host.h"

#include "figure/measure_step.h"
#include "panel/panel_commands.h"
#include "qt/widgets/bevel_panel.h"

namespace app {

WindowHost::WindowHost(WindowServices services, qt::OverlayWindow& form,
                       panel::PanelControls& controls, core::PerMarker<toolkit::PaintBox*> markers,
                       figure::PanelFields& fields)
    : services_(services), form_(form), controls_(controls), markers_(markers), fields_(fields) {
  for (core::MarkerId marker : core::kAllMarkers) {
    senders_.AddMarker(marker, *markers_[marker]);
    for (core::Axis axis : core::kBothAxes) {
      senders_.AddCoordinateField({marker, axis}, controls_.Edit({marker, axis}));
    }
  }
}

core::Rect WindowHost::MarkerBounds(core::MarkerId marker) const {
  const toolkit::PaintBox& box = Box(marker);
  return {box.Left, box.Top, box.Width, box.Height};
}

void WindowHost::SetMarkerLeft(core::MarkerId marker, std::int32_t left) {
  Box(marker).Left = left;
}

void WindowHost::SetMarkerTop(core::MarkerId marker, std::int32_t top) {
  Box(marker).Top = top;
}

core::Rect WindowHost::PanelBounds() const {
  const QRect geometry = controls_.Container().geometry();
  return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

void WindowHost::SetPanelLeft(std::int32_t left) {
  qt::BevelPanel& panel = controls_.Container();
  panel.move(left, panel.y());
}

void WindowHost::SetPanelTop(std::int32_t top) {
  qt::BevelPanel& panel = controls_.Container();
  panel.move(panel.x(), top);
}

void WindowHost::RepaintOverlay() {
  if (BeforeRepaint) BeforeRepaint();
  form_.Repaint();
}

void WindowHost::RefreshReadouts(interaction::ReadoutRefresh refresh) {
  figure::MeasureInputs inputs;
  inputs.markerO = MarkerBounds(core::MarkerId::O);
  inputs.markerA = MarkerBounds(core::MarkerId::A);
  inputs.markerB = MarkerBounds(core::MarkerId::B);
  inputs.unfolded = panel::IsUnfolded(controls_.FoldButton());
  inputs.measures = refresh == interaction::ReadoutRefresh::CentresAndMeasures;
  if (DistanceScale) inputs.scale = DistanceScale();
  services_.dispatcher.Run([&] { figure::RunMeasureStep(inputs, fields_); });
}

void WindowHost::RepaintMarker(core::MarkerId marker) {
  form_.RepaintBox(Box(marker));
}

void WindowHost::FillMarker(core::MarkerId marker, core::Colour colour) {
  form_.FillBox(Box(marker), colour);
}

core::Point WindowHost::ClientOrigin() const {
  const QPoint origin = form_.mapToGlobal(QPoint(0, 0));
  return {origin.x(), origin.y()};
}

std::int32_t WindowHost::ScreenWidth() const {
  return services_.monitor.Geometry().width;
}

std::int32_t WindowHost::ScreenHeight() const {
  return services_.monitor.Geometry().height;
}

}  // namespace app
