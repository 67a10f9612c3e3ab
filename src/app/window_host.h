#pragma once

#include "app/window_services.h"
#include "core/marker_id.h"
#include "interaction/host.h"
#include "panel/panel_controls.h"
#include "window/overlay_window.h"
#include "window/paint_box.h"

namespace app {

// The window as the interaction handlers see it: the markers, the panel, the repaints and the
// live keyboard and pointer.
class FormHost final : public interaction::Host {
 public:
  FormHost(FormServices services, toolkit::OverlayForm& form, panel::PanelControls& controls,
           core::PerMarker<toolkit::PaintBox*> markers);

  [[nodiscard]] core::MarkerRect MarkerBounds(interaction::MarkerId marker) const override;
  void SetMarkerLeft(interaction::MarkerId marker, std::int32_t left) override;
  void SetMarkerTop(interaction::MarkerId marker, std::int32_t top) override;

  [[nodiscard]] interaction::ControlBounds PanelBounds() const override;
  void SetPanelLeft(std::int32_t left) override;
  void SetPanelTop(std::int32_t top) override;

  void RepaintOverlay() override;
  void RepaintMarker(interaction::MarkerId marker) override;
  void FillMarker(interaction::MarkerId marker, toolkit::Color color) override;

  [[nodiscard]] core::ScreenPoint ClientOrigin() const override;
  [[nodiscard]] std::int32_t ScreenWidth() const override;
  [[nodiscard]] std::int32_t ScreenHeight() const override;

  [[nodiscard]] const platform::KeyboardState& Keyboard() const override {
    return services_.keyboard;
  }
  [[nodiscard]] const platform::CursorPosition& Cursor() const override { return services_.cursor; }
  [[nodiscard]] const interaction::SenderIds& Senders() const override { return senders_; }

 private:
  [[nodiscard]] toolkit::PaintBox& Box(interaction::MarkerId marker) const {
    return *markers_[marker];
  }

  FormServices services_;
  toolkit::OverlayForm& form_;
  panel::PanelControls& controls_;
  core::PerMarker<toolkit::PaintBox*> markers_;
  interaction::SenderIds senders_;
};

}  // namespace app
