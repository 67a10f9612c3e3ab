#pragma once

#include <memory>

#include "app/window_factory.h"
#include "app/window_fields.h"
#include "app/window_host.h"
#include "app/window_services.h"
#include "core/marker_id.h"
#include "figure/measure_cache.h"
#include "interaction/interaction_state.h"
#include "loupe/loupe.h"
#include "panel/colour_swatches.h"
#include "panel/panel_controls.h"
#include "panel/panel_menu.h"
#include "panel/panel_scale.h"
#include "toolkit/overlay_window.h"
#include "toolkit/paint_box.h"
#include "units/distance_unit_view.h"
#include "units/distance_units.h"

namespace app {

// The program's window: owns the overlay window, its paint boxes (the background and the markers
// O, A, B), the panel's controls and the interaction state, and binds every event straight to the
// function of the layer that handles it. The platform makes the window and its controls through
// `factory`, which must outlive the main window.
class MainWindow {
 public:
  // Builds the window and all its controls from the design, hidden, and binds the handlers. The
  // panel is drawn at panel_scale; everything else is in device pixels.
  MainWindow(WindowServices services, WindowFactory& factory,
             const panel::PanelScale& panel_scale = {});
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Gives the markers their size, folds the panel, sets the swatches' colours, paints the first
  // frame and writes the readouts, so that they show the start positions before the window
  // appears.
  void Create();
  // Shows the window over the work area, with its first frame.
  void Show();

  // The unit of the distance readouts: pixels, or millimetres or inches where the monitor's size
  // gives them (false, changing nothing, where it does not).
  bool ChooseDistanceUnit(units::DistanceUnit unit);
  // Shows the distances at a scale of the user's.
  void UseScale(units::LengthScale scale);
  [[nodiscard]] const units::DistanceUnits& Units() const { return units_; }
  // Switches every text of the program to `language` at once.
  void SwitchLanguage(core::Language language);
  // The panel's menu as it would open now, and the command its items run.
  [[nodiscard]] panel::PanelMenuState MenuState() const;
  void RunMenuCommand(panel::MenuCommand command);
  [[nodiscard]] const units::DistanceUnitView& UnitView() const { return unit_view_; }
  [[nodiscard]] panel::MenuHost& Menu() { return *menu_host_; }
  // The screen the loupe reads; none until set, and the loupe is unavailable without one. Not
  // owned.
  void SetScreenReader(platform::ScreenReader* reader);
  [[nodiscard]] loupe::Loupe& TheLoupe() { return *loupe_; }

  // The controls, for the program's start-up and for tests.
  [[nodiscard]] toolkit::OverlayWindow& Window() { return *window_; }
  [[nodiscard]] toolkit::PaintBox& Background() { return background_; }
  [[nodiscard]] toolkit::PaintBox& Marker(core::MarkerId marker) { return *markers_[marker]; }
  [[nodiscard]] toolkit::PaintBox& MarkerO() { return marker_o_; }
  [[nodiscard]] toolkit::PaintBox& MarkerA() { return marker_a_; }
  [[nodiscard]] toolkit::PaintBox& MarkerB() { return marker_b_; }
  [[nodiscard]] panel::PanelControls& Controls() { return controls_; }
  [[nodiscard]] interaction::InteractionState& State() { return state_; }
  [[nodiscard]] const panel::ColourDialogState& ColourDialog() const { return colour_dialog_; }

 private:
  void BindWindowHandlers();
  void BindMarkerHandlers();
  void BindPanelHandlers();
  void PaintFigure(raster::Canvas& canvas);
  void HoverMarker(toolkit::PaintBox& marker, bool entered);
  void CopyReadouts();
  void Calibrate();
  // Rewrites every readout from the markers as they stand, as a move does.
  void RefreshReadouts();
  void ShowDistanceUnit();
  void ToggleLoupe();

  WindowServices services_;
  WindowFactory& factory_;
  // The paint boxes outlive the window that paints them.
  toolkit::PaintBox background_{"PaintBox1"};
  toolkit::PaintBox marker_o_{"P0"};
  toolkit::PaintBox marker_a_{"P1"};
  toolkit::PaintBox marker_b_{"P2"};
  const core::PerMarker<toolkit::PaintBox*> markers_{{&marker_o_, &marker_a_, &marker_b_}};
  std::unique_ptr<toolkit::OverlayWindow> window_;
  panel::PanelControls controls_;
  interaction::InteractionState state_;
  panel::ColourDialogState colour_dialog_;
  WindowFields fields_;
  // The figure measured once for each move, for the paint pass and the readouts.
  figure::MeasureCache measures_;
  WindowHost host_;
  units::DistanceUnits units_;
  units::DistanceUnitView unit_view_;
  std::unique_ptr<panel::MenuHost> menu_host_;
  std::unique_ptr<loupe::Loupe> loupe_;
};

}  // namespace app
