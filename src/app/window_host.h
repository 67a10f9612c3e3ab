#pragma once

#include <functional>

#include "app/window_services.h"
#include "units/length_scale.h"
#include "core/marker_id.h"
#include "figure/measure_cache.h"
#include "figure/panel_fields.h"
#include "interaction/host.h"
#include "panel/panel_controls.h"
#include "toolkit/overlay_window.h"
#include "toolkit/paint_box.h"

namespace app {

// The window as the interaction handlers see it: the markers, the panel, the repaints, the
// readouts and the live keyboard and pointer.
class WindowHost final : public interaction::Host {
 public:
  // The readouts take the figure from `measures`, which the paint pass shares.
  WindowHost(WindowServices services, toolkit::OverlayWindow& form, panel::PanelControls& controls,
             core::PerMarker<toolkit::PaintBox*> markers, figure::PanelFields& fields,
             figure::MeasureCache& measures);

  [[nodiscard]] core::Rect MarkerBounds(core::MarkerId marker) const override;
  void SetMarkerLeft(core::MarkerId marker, std::int32_t left) override;
  void SetMarkerTop(core::MarkerId marker, std::int32_t top) override;

  [[nodiscard]] core::Rect PanelBounds() const override;
  void SetPanelLeft(std::int32_t left) override;
  void SetPanelTop(std::int32_t top) override;

  void RepaintOverlay(std::optional<core::MarkerId> moved) override;
  // Runs the measure step on the markers, with the centre readouts when the panel is unfolded.
  void RefreshReadouts(interaction::ReadoutRefresh refresh) override;
  void RepaintMarker(core::MarkerId marker) override;
  void FillMarker(core::MarkerId marker, core::Colour colour) override;

  [[nodiscard]] core::Point ClientOrigin() const override;
  [[nodiscard]] std::int32_t ScreenWidth() const override;
  [[nodiscard]] std::int32_t ScreenHeight() const override;

  [[nodiscard]] const platform::KeyboardState& Keyboard() const override {
    return services_.keyboard;
  }
  [[nodiscard]] const platform::CursorPosition& Cursor() const override { return services_.cursor; }
  [[nodiscard]] const interaction::SenderIds& Senders() const override { return senders_; }

  // Runs just before the repaint of a move, with the marker the drag or the arrow keys moved.
  std::function<void(core::MarkerId moved)> OnMarkerMoved;
  // The unit the distance readouts are written in; pixels when unset.
  std::function<units::LengthScale()> DistanceScale;

 private:
  [[nodiscard]] toolkit::PaintBox& Box(core::MarkerId marker) const { return *markers_[marker]; }

  WindowServices services_;
  toolkit::OverlayWindow& form_;
  panel::PanelControls& controls_;
  core::PerMarker<toolkit::PaintBox*> markers_;
  figure::PanelFields& fields_;
  figure::MeasureCache& measures_;
  interaction::SenderIds senders_;
};

}  // namespace app
