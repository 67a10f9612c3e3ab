#pragma once

#include <memory>

#include "app/window_fields.h"
#include "app/window_host.h"
#include "app/window_services.h"
#include "core/marker_id.h"
#include "interaction/interaction_state.h"
#include "panel/colour_swatches.h"
#include "panel/panel_controls.h"
#include "panel/panel_scale.h"
#include "toolkit/component.h"
#include "window/overlay_window.h"
#include "window/paint_box.h"

namespace app {

// The overlay window: owns every control and the interaction state, and holds one handler per
// event. Each handler hands its work to the subsystem that does it.
class TForm1 {
 public:
  // Builds the window and all its controls from the design, hidden, and binds the handlers. The
  // panel is drawn at panel_scale; everything else is in device pixels.
  explicit TForm1(FormServices services, const panel::PanelScale& panel_scale = {});
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Shows the window over the work area, shaped before it first appears.
  void Show();

  // Handlers, named after their control and event.
  void FormCreate();
  [[nodiscard]] bool FormCloseQuery();
  void FormKeyDown();
  void FormKeyUp();
  // Ctrl+Shift+C: every readout, as the panel shows it, to the clipboard; nothing else changes.
  void CopyReadouts();
  void PaintBox1Paint(toolkit::Canvas& canvas);
  void P0Paint(toolkit::Canvas& canvas);
  void P1Paint(toolkit::Canvas& canvas);
  void P2Paint(toolkit::Canvas& canvas);
  void PMouseEnter(toolkit::Component& sender);
  void PMouseLeave(toolkit::Component& sender);
  void PMouseDown(toolkit::Component& sender, toolkit::MouseButton button, int x, int y);
  void PMouseMove(toolkit::Component& sender, int x, int y);
  void PMouseUp(toolkit::Component& sender, toolkit::MouseButton button, int x, int y);
  void Panel4Click(toolkit::Component& sender);
  void Panel3Click(toolkit::Component& sender);
  void Panel2Click(toolkit::Component& sender);
  void PMEnt(toolkit::Component& sender);
  void PMLea(toolkit::Component& sender);
  void CheckBox1MouseUp(toolkit::Component& sender, toolkit::MouseButton button, int x, int y);
  void CheckBox2MouseUp(toolkit::Component& sender, toolkit::MouseButton button, int x, int y);
  void ShapeMUp(toolkit::Component& sender, toolkit::MouseButton button, int x, int y);
  void zaChange(toolkit::Component& sender);

  // The controls, for the program's start-up and for tests.
  [[nodiscard]] toolkit::OverlayForm& Form1() { return *Form1_; }
  [[nodiscard]] toolkit::PaintBox& PaintBox1() { return PaintBox1_; }
  [[nodiscard]] toolkit::PaintBox& P0() { return P0_; }
  [[nodiscard]] toolkit::PaintBox& P1() { return P1_; }
  [[nodiscard]] toolkit::PaintBox& P2() { return P2_; }
  [[nodiscard]] panel::PanelControls& Controls() { return controls_; }
  [[nodiscard]] interaction::InteractionState& State() { return state_; }
  [[nodiscard]] const panel::ColourDialogState& ColorDialog1() const { return ColorDialog1_; }

 private:
  void BindHandlers();
  void RepaintOverlay();
  [[nodiscard]] toolkit::PaintBox& Marker(const toolkit::Component& sender);

  FormServices services_;
  // The paint boxes outlive the form that paints them.
  toolkit::PaintBox PaintBox1_{"PaintBox1"};
  toolkit::PaintBox P0_{"P0"};
  toolkit::PaintBox P1_{"P1"};
  toolkit::PaintBox P2_{"P2"};
  const core::PerMarker<toolkit::PaintBox*> markers_{{&P0_, &P1_, &P2_}};
  std::unique_ptr<toolkit::OverlayForm> Form1_;
  panel::PanelControls controls_;
  interaction::InteractionState state_;
  panel::ColourDialogState ColorDialog1_;
  FormFields fields_;
  FormHost host_;
};

}  // namespace app
