/*
 * Builds the overlay window with its markers and panel, and wires their events to the code that
 * does the work. Mouse, key and typing events go to the interaction functions, which share state_
 * and act through host_. Painting reads the marker positions, colours and check boxes afresh from
 * the controls, so a handler changes a control and then asks for a repaint. The paint pass works
 * with measures_, which host_ also holds for the readouts, so a repaint comes before a refresh.
 * Create must run before Show to set the starting sizes and colours.
 */
#include "app/main_window.h"

#include "core/colour.h"
#include "core/geometry.h"
#include "figure/marker_glyph.h"
#include "figure/paint_pass.h"
#include "i18n/translate.h"
#include "interaction/interaction.h"
#include "panel/help_message.h"
#include "panel/panel_builder.h"
#include "panel/panel_commands.h"
#include "panel/readout_copy.h"
#include "panel/translation.h"

namespace app {
namespace {

using panel::Swatch;
using panel::Switch;
using toolkit::Component;
using toolkit::MouseButton;

// The markers as designed, bottom to top: B, O, A. Their designed size is replaced at creation.
constexpr core::Rect kDesignedMarkerB{248, 199, 105, 105};
constexpr core::Rect kDesignedMarkerO{400, 199, 105, 105};
constexpr core::Rect kDesignedMarkerA{400, 8, 105, 105};

void Place(toolkit::PaintBox& box, const core::Rect& bounds) {
  box.Left = bounds.x;
  box.Top = bounds.y;
  box.Width = bounds.width;
  box.Height = bounds.height;
}

}  // namespace

// The initialisers build on one another: the panel needs the window, fields_ needs the panel, and
// host_ needs the window, the panel and fields_. C++ initialises members in the order the class
// declares them, not in the order of this list, so the declarations must keep these dependencies.
MainWindow::MainWindow(WindowServices services, WindowFactory& factory,
                       const panel::PanelScale& panel_scale)
    : services_(services),
      factory_(factory),
      window_(factory.MakeOverlayWindow(services.dispatcher)),
      controls_(panel::BuildPanel(factory, *window_, panel_scale)),
      fields_(controls_, markers_),
      host_(services, *window_, controls_, markers_, fields_, measures_),
      units_(services.monitor),
      unit_view_(controls_, factory) {
  BindWindowHandlers();
  window_->SetTitle("Vantor");
  window_->SetMonitor(&services.monitor);
  // Designed client size; the work area replaces it when the window is shown.
  window_->SetClientSize(573, 601);
  Place(marker_b_, kDesignedMarkerB);
  Place(marker_o_, kDesignedMarkerO);
  Place(marker_a_, kDesignedMarkerA);
  // The order of adding is the stacking order: the background goes in first and lies beneath the
  // markers.
  window_->AddPaintBox(background_);
  window_->AddPaintBox(marker_b_);
  window_->AddPaintBox(marker_o_);
  window_->AddPaintBox(marker_a_);
  // The panel is a child window and lies above the drawing surface and the markers.
  controls_.Container().Raise();
  BindMarkerHandlers();
  BindPanelHandlers();
  // The panel is built with its Japanese texts, so another language takes a second pass over them.
  // It has to follow BuildPanel, which creates the controls.
  if (i18n::CurrentLanguage() != core::Language::Japanese) panel::RetranslatePanel(controls_);
  fields_.Retranslate();
  SetScreenReader(nullptr);
  host_.OnMarkerMoved = [this](core::MarkerId marker) {
    if (loupe_->On()) {
      const core::Rect work_area = services_.monitor.WorkArea();
      // The work area is passed with its corner at 0, 0 because marker bounds are relative to the
      // overlay, which covers that area. A work area of 1920 by 1053 at 0, 27 is thus given as 0,
      // 0, 1920, 1053, and ClientOrigin supplies the position on the screen.
      loupe_->Follow(markers_[marker]->Bounds(), {0, 0, work_area.width, work_area.height},
                     window_->ClientOrigin());
    }
  };
  // A callback instead of a stored scale, because the result changes with the chosen unit, a
  // calibration and the monitor's reported size.
  host_.DistanceScale = [this] { return units_.Scale(); };
  menu_host_ = factory.MakePanelMenu(
      *window_, controls_.Container(), [this] { return MenuState(); },
      [this](panel::MenuCommand command) {
        services_.dispatcher.Run([&] { RunMenuCommand(command); });
      });
}

MainWindow::~MainWindow() {
  // The loupe goes first, while the window and markers still exist. The boxes are members of this
  // object, so they are taken out of the window before they are destroyed, in the reverse of the
  // order they were added.
  loupe_.reset();
  window_->RemovePaintBox(marker_a_);
  window_->RemovePaintBox(marker_o_);
  window_->RemovePaintBox(marker_b_);
  window_->RemovePaintBox(background_);
}

void MainWindow::BindWindowHandlers() {
  window_->OnCloseQuery = [this] { return services_.dialogs.ConfirmClose(); };
  window_->OnKeyDown = [this](toolkit::KeyCode key) {
    // Called for every key, shortcuts included, and nothing below returns early: Ctrl+Shift+C
    // passes through here, then copies, and is still offered to the menu host.
    interaction::KeyPressed(state_, host_);
    const bool shift = services_.keyboard.IsDown(platform::Key::Shift);
    const bool control = services_.keyboard.IsDown(platform::Key::Control);
    if (key == toolkit::KeyCode::C && control && shift) CopyReadouts();
    if (key == toolkit::KeyCode::L && control && shift) ToggleLoupe();
    // Shift is passed along because the menu opens with Shift+F10 as well as with the Menu key.
    menu_host_->OpenFromKey(key, shift);
  };
  window_->OnKeyUp = [this](toolkit::KeyCode) { interaction::KeyReleased(state_); };
  // The background box covers the whole client area.
  window_->OnResize = [this](std::int32_t width, std::int32_t height) {
    Place(background_, {0, 0, width, height});
  };
  background_.OnPaint = [this](raster::Canvas& canvas) { PaintFigure(canvas); };
}

void MainWindow::BindMarkerHandlers() {
  for (toolkit::PaintBox* marker : markers_.values) {
    // The pointer is captured by value: the loop variable is gone when the handler runs, but the
    // box it points to is a member and lives on. The colour is read at each painting, so a new
    // cross colour needs no more than a repaint.
    marker->OnPaint = [this, marker](raster::Canvas& canvas) {
      figure::PaintMarkerGlyph(canvas, marker->Width, marker->Height,
                               controls_.ColourSwatch(Swatch::Cross).FillColour());
    };
    // The markers and the panel's container use the same drag functions and the same state_; the
    // component passed in tells which one is being dragged.
    marker->OnMouseDown = [this](Component& s, MouseButton b, int x, int y) {
      interaction::BeginDrag(state_, host_, s, b, x, y);
    };
    marker->OnMouseMove = [this](Component& s, int x, int y) {
      interaction::DragTo(state_, host_, s, x, y);
    };
    marker->OnMouseUp = [this](Component& s, MouseButton b, int x, int y) {
      interaction::EndDrag(state_, host_, s, b, x, y);
    };
    marker->OnMouseEnter = [this, marker](Component&) { HoverMarker(*marker, true); };
    marker->OnMouseLeave = [this, marker](Component&) { HoverMarker(*marker, false); };
  }
}

void MainWindow::BindPanelHandlers() {
  toolkit::BevelPanel& container = controls_.Container();
  container.OnMouseDown = [this](Component& s, MouseButton b, int x, int y) {
    interaction::BeginDrag(state_, host_, s, b, x, y);
  };
  container.OnMouseMove = [this](Component& s, int x, int y) {
    interaction::DragTo(state_, host_, s, x, y);
  };
  container.OnMouseUp = [this](Component& s, MouseButton b, int x, int y) {
    interaction::EndDrag(state_, host_, s, b, x, y);
  };

  controls_.FoldButton().OnClick = [this](Component&) {
    panel::ToggleFold(controls_.Container(), controls_.FoldButton(), controls_.Scale());
    // The repaint follows the fold because PaintFigure reads from the fold button whether the
    // panel is unfolded, and it precedes the refresh so that the readouts come from the new pass.
    window_->Repaint();
    host_.RefreshReadouts(interaction::ReadoutRefresh::Centres);
  };
  controls_.HelpButton().OnClick = [this](Component&) {
    panel::ShowHelp(services_.dialogs, services_.version, services_.dispatcher.Title());
  };
  controls_.CloseButton().OnClick = [this](Component&) { window_->RequestClose(); };
  for (toolkit::BevelPanel* button :
       {&controls_.CloseButton(), &controls_.HelpButton(), &controls_.FoldButton()}) {
    button->OnMouseEnter = [button](Component&) { panel::SetHoverBevel(*button, true); };
    button->OnMouseLeave = [button](Component&) { panel::SetHoverBevel(*button, false); };
  }

  controls_.CheckBox(Switch::StayOnTop).OnMouseUp = [this](Component&, MouseButton, int, int) {
    // Relies on the box having switched its check mark before this handler runs; otherwise the old
    // state would be applied.
    window_->SetStayOnTop(controls_.CheckBox(Switch::StayOnTop).Checked());
  };
  // These boxes need no state of their own here, as PaintFigure asks each of them whether it is
  // checked.
  for (Switch box : {Switch::LineAB, Switch::Incentre, Switch::Centroid, Switch::Circumcentre,
                     Switch::Orthocentre, Switch::Excentres}) {
    controls_.CheckBox(box).OnMouseUp = [this](Component&, MouseButton, int, int) {
      window_->Repaint();
    };
  }
  for (Swatch swatch : {Swatch::Line, Swatch::Cross, Swatch::Axis}) {
    toolkit::ColourSwatch& control = controls_.ColourSwatch(swatch);
    control.OnMouseUp = [this, &control](Component&, MouseButton, int, int) {
      // The three swatches share one colour_dialog_. The figure is repainted only when the call
      // reports true.
      if (panel::ChooseSwatchColour(services_.dialogs, colour_dialog_, control)) window_->Repaint();
    };
  }
  for (core::MarkerId marker : core::kAllMarkers) {
    for (core::Axis axis : core::kBothAxes) {
      toolkit::Edit& field = controls_.Edit({marker, axis});
      // The reference is to a field held by the panel's controls, so it stays good after the loop
      // ends.
      field.OnEdit = [this, &field](Component& s) {
        interaction::MoveToTypedCoordinate(state_, host_, s, field.Text());
      };
    }
  }
}

void MainWindow::Show() {
  window_->ShowOverlay();
}

void MainWindow::Create() {
  // Width and height are replaced here, but Left and Top keep the designed values from the
  // constructor, so O starts at 400, 199.
  for (toolkit::PaintBox* marker : markers_.values) {
    marker->Width = core::kMarkerSide;
    marker->Height = core::kMarkerSide;
  }
  state_.SnapMode = interaction::SnapMode::None;
  const panel::PanelScale& scale = controls_.Scale();
  toolkit::BevelPanel& container = controls_.Container();
  core::Rect bounds = container.Bounds();
  // The panel starts folded. The fold button must be moved to match, its top 25 design units above
  // the folded panel's bottom edge; both lengths go through the panel's scale.
  bounds.height = scale.Length(panel::kFoldedHeight);
  container.SetBounds(bounds);
  toolkit::BevelPanel& fold = controls_.FoldButton();
  core::Rect fold_bounds = fold.Bounds();
  fold_bounds.y = scale.Length(panel::kFoldedHeight - 25);
  fold.SetBounds(fold_bounds);
  // The window's background is the transparency key, fuchsia: see toolkit::OverlayWindow.
  controls_.ColourSwatch(Swatch::Line).SetFillColour(core::kSkyBlue);
  // The colours have to be set before the Repaint below, since the marker and figure painting take
  // them from the swatches.
  controls_.ColourSwatch(Swatch::Cross).SetFillColour(core::kLime);
  controls_.ColourSwatch(Swatch::Axis).SetFillColour(core::kRed);
  // The window is still hidden, but the pass runs into the back buffer all the same; the readouts
  // and hints are written as for a move, so they show the start positions from the first frame on.
  window_->Repaint();
  host_.RefreshReadouts(interaction::ReadoutRefresh::CentresAndMeasures);
  // Cleared last, so the program starts with nothing selected whatever the steps above left there.
  state_.Selected.reset();
}

void MainWindow::CopyReadouts() {
  // The rows are taken from the panel's controls, with the unit that unit_view_ holds, instead of
  // being computed anew from the markers.
  services_.clipboard.SetText(panel::ReadoutRows(controls_, unit_view_.Unit()));
}

void MainWindow::PaintFigure(raster::Canvas& canvas) {
  figure::PaintInputs inputs;
  inputs.markerO = marker_o_.Bounds();
  inputs.markerA = marker_a_.Bounds();
  inputs.markerB = marker_b_.Bounds();
  inputs.LineColour = controls_.ColourSwatch(Swatch::Line).FillColour();
  inputs.AxisColour = controls_.ColourSwatch(Swatch::Axis).FillColour();
  inputs.showLineAB = controls_.CheckBox(Switch::LineAB).Checked();
  inputs.showIncentre = controls_.CheckBox(Switch::Incentre).Checked();
  inputs.showCentroid = controls_.CheckBox(Switch::Centroid).Checked();
  inputs.showCircumcentre = controls_.CheckBox(Switch::Circumcentre).Checked();
  inputs.showOrthocentre = controls_.CheckBox(Switch::Orthocentre).Checked();
  inputs.showExcentres = controls_.CheckBox(Switch::Excentres).Checked();
  inputs.unfolded = panel::IsUnfolded(controls_.FoldButton());
  // Besides drawing, the pass is handed measures_, the same object host_ was given at
  // construction.
  figure::RunPaintPass(inputs, canvas, measures_);
}

void MainWindow::HoverMarker(toolkit::PaintBox& marker, bool entered) {
  if (entered) {
    // The highlight is drawn straight into the window and not remembered, so leaving the marker
    // just repaints its box to bring the glyph back.
    window_->FillBox(marker, core::kAqua);
  } else {
    window_->RepaintBox(marker);
  }
  marker.Cursor = entered ? toolkit::PointerShape::HandPoint : toolkit::PointerShape::Arrow;
}

}  // namespace app
