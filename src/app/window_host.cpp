#include "app/window_host.h"

#include "toolkit/bevel_panel.h"

namespace app {

FormHost::FormHost(FormServices services, toolkit::OverlayForm& form,
                   panel::PanelControls& controls, core::PerMarker<toolkit::PaintBox*> markers)
    : services_(services), form_(form), controls_(controls), markers_(markers) {
  for (core::MarkerId marker : core::kAllMarkers) {
    senders_.AddMarker(marker, *markers_[marker]);
    for (core::Axis axis : core::kBothAxes) {
      senders_.AddCoordinateField({marker, axis}, controls_.Edit({marker, axis}));
    }
  }
}

core::MarkerRect FormHost::MarkerBounds(interaction::MarkerId marker) const {
  const toolkit::PaintBox& box = Box(marker);
  return {box.Left, box.Top, box.Width, box.Height};
}

void FormHost::SetMarkerLeft(interaction::MarkerId marker, std::int32_t left) {
  Box(marker).Left = left;
}

void FormHost::SetMarkerTop(interaction::MarkerId marker, std::int32_t top) {
  Box(marker).Top = top;
}

interaction::ControlBounds FormHost::PanelBounds() const {
  const QRect geometry = controls_.Panel1().geometry();
  return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

void FormHost::SetPanelLeft(std::int32_t left) {
  toolkit::Panel& panel = controls_.Panel1();
  panel.move(left, panel.y());
}

void FormHost::SetPanelTop(std::int32_t top) {
  toolkit::Panel& panel = controls_.Panel1();
  panel.move(panel.x(), top);
}

void FormHost::RepaintOverlay() {
  form_.Repaint();
}

void FormHost::RepaintMarker(interaction::MarkerId marker) {
  form_.RepaintBox(Box(marker));
}

void FormHost::FillMarker(interaction::MarkerId marker, toolkit::Color color) {
  form_.FillBox(Box(marker), color);
}

core::ScreenPoint FormHost::ClientOrigin() const {
  const QPoint origin = form_.mapToGlobal(QPoint(0, 0));
  return {origin.x(), origin.y()};
}

std::int32_t FormHost::ScreenWidth() const {
  return services_.monitor.Geometry().width;
}

std::int32_t FormHost::ScreenHeight() const {
  return services_.monitor.Geometry().height;
}

}  // namespace app
