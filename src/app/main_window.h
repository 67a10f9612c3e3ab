#pragma once

#include <memory>

#include "app/distance_units.h"
#include "app/loupe.h"
#include "qt/panel_menu_host.h"
#include "app/window_fields.h"
#include "app/window_host.h"
#include "app/window_services.h"
#include "core/marker_id.h"
#include "interaction/interaction_state.h"
#include "panel/colour_swatches.h"
#include "panel/distance_unit_view.h"
#include "panel/panel_controls.h"
#include "panel/panel_menu.h"
#include "panel/panel_scale.h"
#include "qt/overlay/overlay_window.h"
#include "toolkit/paint_box.h"

namespace app {

// The program's window: owns the overlay window, its paint boxes (the background and the markers
// O, A, B), the panel's controls and the interaction state, and binds every event straight to the
// function of the layer that handles it.
class MainWindow {
 public:
  // Builds the window and all its controls from the design, hidden, and binds the handlers. The
  // panel is drawn at panel_scale; everything else is in device pixels.
  explicit MainWindow(WindowServices services, const panel::PanelScale& panel_scale = {});
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Gives the markers their size, folds the panel, sets the swatches' colours, paints the first
  // frame and writes the readouts, so that they show the start positions before the window
  // appears.
  void Create();
  // Shows the window over the work area, shaped before it first appears.
  void Show();

  // The unit of the distance readouts: pixels, or millimetres or inches where the monitor's size
  // gives them (false, changing nothing, where it does not).
  bool ChooseDistanceUnit(panel::DistanceUnit unit);
  // Shows the distances at a scale of the user's.
  void UseScale(units::LengthScale scale);
  [[nodiscard]] const DistanceUnits& Units() const { return units_; }
  // Switches every text of the program to `language` at once.
  void SwitchLanguage(panel::Language language);
  // The panel's menu as it would open now, and the command its items run.
  [[nodiscard]] panel::PanelMenuState MenuState() const;
  void RunMenuCommand(panel::MenuCommand command);
  [[nodiscard]] PanelMenuHost& MenuHost() { return *menu_host_; }
  [[nodiscard]] const panel::DistanceUnitView& UnitView() const { return unit_view_; }
  // The screen the loupe reads; none until set, and the loupe is unavailable without one. Not
  // owned.
  void SetScreenReader(platform::ScreenReader* reader);
  [[nodiscard]] Loupe& TheLoupe() { return *loupe_; }

  // The controls, for the program's start-up and for tests.
  [[nodiscard]] qt::OverlayWindow& Window() { return *window_; }
  [[nodiscard]] toolkit::PaintBox& Background() { return background_; }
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
  void PaintMarker(const toolkit::PaintBox& marker, raster::Canvas& canvas);
  void HoverMarker(toolkit::Component& sender, bool entered);
  void CopyReadouts();
  void Calibrate();
  // Rewrites every readout from the markers as they stand, as a move does.
  void RefreshReadouts();
  void ShowDistanceUnit();
  void ToggleLoupe();
  // Before the frame of a move: the loupe follows the marker being moved.
  void FollowWithLoupe();
  [[nodiscard]] bool ArrowKeyDown() const;

  WindowServices services_;
  // The paint boxes outlive the window that paints them.
  toolkit::PaintBox background_{"PaintBox1"};
  toolkit::PaintBox marker_o_{"P0"};
  toolkit::PaintBox marker_a_{"P1"};
  toolkit::PaintBox marker_b_{"P2"};
  const core::PerMarker<toolkit::PaintBox*> markers_{{&marker_o_, &marker_a_, &marker_b_}};
  std::unique_ptr<qt::OverlayWindow> window_;
  panel::PanelControls controls_;
  interaction::InteractionState state_;
  panel::ColourDialogState colour_dialog_;
  WindowFields fields_;
  WindowHost host_;
  DistanceUnits units_;
  panel::DistanceUnitView unit_view_;
  std::unique_ptr<PanelMenuHost> menu_host_;
  std::unique_ptr<Loupe> loupe_;
  // The markers' squares at the last repaint the interaction asked for.
  core::PerMarker<core::Rect> loupe_seen_;
};

}  // namespace app
