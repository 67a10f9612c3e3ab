#include "app/main_window.h"

#include <QClipboard>
#include <QGuiApplication>

#include "qt/client_alignment.h"
#include "core/geometry.h"

#include "core/colour.h"
#include "figure/marker_glyph.h"
#include "figure/paint_pass.h"
#include "interaction/interaction.h"
#include "panel/help_message.h"
#include "panel/panel_builder.h"
#include "panel/panel_commands.h"
#include "panel/readout_copy.h"
#include "panel/translation.h"
#include "qt/widgets/bevel_panel.h"
#include "qt/widgets/check_box.h"
#include "qt/widgets/colour_swatch.h"
#include "qt/widgets/edit.h"

namespace app {
namespace {

using panel::Swatch;
using panel::Switch;

struct MarkerDesign {
  toolkit::PaintBox* box;
  std::int32_t left;
  std::int32_t top;
};

}  // namespace

MainWindow::MainWindow(WindowServices services, const panel::PanelScale& panel_scale)
    : services_(services),
      window_(std::make_unique<qt::OverlayWindow>(services.dispatcher, services.windows)),
      controls_(panel::BuildPanel(window_.get(), services.dispatcher, panel_scale)),
      fields_(controls_, markers_),
      host_(services, *window_, controls_, markers_, fields_),
      units_(services.monitor),
      unit_view_(controls_) {
  window_->SetTitle("Vantor");
  window_->SetMonitor(&services.monitor);
  // Designed client size; the work area replaces it when the window is shown.
  window_->resize(573, 601);
  new FillsClientArea(*window_, background_);
  // The markers as designed, bottom to top: B, O, A. Their designed size is replaced at creation.
  for (const MarkerDesign& design :
       {MarkerDesign{&marker_b_, 248, 199}, MarkerDesign{&marker_o_, 400, 199},
        MarkerDesign{&marker_a_, 400, 8}}) {
    design.box->Left = design.left;
    design.box->Top = design.top;
    design.box->Width = 105;
    design.box->Height = 105;
  }
  window_->AddPaintBox(background_);
  window_->AddPaintBox(marker_b_);
  window_->AddPaintBox(marker_o_);
  window_->AddPaintBox(marker_a_);
  // The panel is a child window and lies above the drawing surface and the markers.
  controls_.Container().raise();
  // Beneath a compositing manager the readouts go to the screen the way the frame goes.
  controls_.FieldPacer().SetRepainter(
      [window = window_.get()](QWidget& field) { window->ShowField(field); });
  BindWindowHandlers();
  BindMarkerHandlers();
  BindPanelHandlers();
  if (panel::CurrentLanguage() != panel::Language::Japanese) panel::RetranslatePanel(controls_);
  SetScreenReader(nullptr);
  host_.BeforeRepaint = [this] { FollowWithLoupe(); };
  host_.DistanceScale = [this] { return units_.Scale(); };
  menu_host_ = std::make_unique<PanelMenuHost>(
      *window_, controls_.Container(), [this] { return MenuState(); },
      [this](panel::MenuCommand command) {
        services_.dispatcher.Run([&] { RunMenuCommand(command); });
      });
}

MainWindow::~MainWindow() {
  loupe_.reset();
  window_->RemovePaintBox(marker_a_);
  window_->RemovePaintBox(marker_o_);
  window_->RemovePaintBox(marker_b_);
  window_->RemovePaintBox(background_);
}

void MainWindow::BindWindowHandlers() {
  window_->OnCloseQuery = [this] { return services_.dialogs.ConfirmClose(); };
  window_->OnKeyDown = [this](int qt_key) {
    interaction::KeyPressed(state_, host_);
    const bool shift = services_.keyboard.IsDown(platform::Key::Shift);
    if (qt_key == Qt::Key_C && services_.keyboard.IsDown(platform::Key::Control) && shift) {
      CopyReadouts();
    }
    if (qt_key == Qt::Key_L && services_.keyboard.IsDown(platform::Key::Control) && shift) {
      ToggleLoupe();
    }
    menu_host_->OpenFromKey(qt_key, shift);
  };
  window_->OnKeyUp = [this](int) { interaction::KeyReleased(state_); };
  background_.OnPaint = [this](raster::Canvas& canvas) { PaintFigure(canvas); };
}

void MainWindow::BindMarkerHandlers() {
  using toolkit::Component;
  using toolkit::MouseButton;
  for (toolkit::PaintBox* marker : markers_.values) {
    marker->OnPaint = [this, marker](raster::Canvas& canvas) { PaintMarker(*marker, canvas); };
    marker->OnMouseDown = [this](Component& s, MouseButton b, int x, int y) {
      interaction::BeginDrag(state_, host_, s, b, x, y);
    };
    marker->OnMouseMove = [this](Component& s, int x, int y) {
      interaction::DragTo(state_, host_, s, x, y);
    };
    marker->OnMouseUp = [this](Component& s, MouseButton b, int x, int y) {
      interaction::EndDrag(state_, host_, s, b, x, y);
    };
    marker->OnMouseEnter = [this](Component& s) { HoverMarker(s, true); };
    marker->OnMouseLeave = [this](Component& s) { HoverMarker(s, false); };
  }
}

void MainWindow::BindPanelHandlers() {
  using toolkit::Component;
  using toolkit::MouseButton;
  qt::BevelPanel& container = controls_.Container();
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
    window_->Repaint();
    host_.RefreshReadouts(interaction::ReadoutRefresh::Centres);
  };
  controls_.HelpButton().OnClick = [this](Component&) {
    panel::ShowHelp(services_.dialogs, services_.version, services_.dispatcher.Title());
  };
  controls_.CloseButton().OnClick = [this](Component&) { window_->RequestClose(); };
  for (qt::BevelPanel* button :
       {&controls_.CloseButton(), &controls_.HelpButton(), &controls_.FoldButton()}) {
    button->OnMouseEnter = [button](Component&) { panel::SetHoverBevel(*button, true); };
    button->OnMouseLeave = [button](Component&) { panel::SetHoverBevel(*button, false); };
  }

  controls_.CheckBox(Switch::StayOnTop).OnMouseUp = [this](Component&, MouseButton, int, int) {
    window_->SetStayOnTop(controls_.CheckBox(Switch::StayOnTop).Checked());
  };
  for (Switch box : {Switch::LineAB, Switch::Incentre, Switch::Centroid, Switch::Circumcentre,
                     Switch::Orthocentre, Switch::Excentres}) {
    controls_.CheckBox(box).OnMouseUp = [this](Component&, MouseButton, int, int) {
      window_->Repaint();
    };
  }
  for (Swatch swatch : {Swatch::Line, Swatch::Cross, Swatch::Axis}) {
    qt::ColourSwatch& control = controls_.ColourSwatch(swatch);
    control.OnMouseUp = [this, &control](Component&, MouseButton, int, int) {
      if (panel::ChooseSwatchColour(services_.dialogs, colour_dialog_, control)) window_->Repaint();
    };
  }
  for (core::MarkerId marker : core::kAllMarkers) {
    for (core::Axis axis : core::kBothAxes) {
      qt::Edit& field = controls_.Edit({marker, axis});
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
  for (toolkit::PaintBox* marker : markers_.values) {
    marker->Width = core::kMarkerSide;
    marker->Height = core::kMarkerSide;
  }
  state_.SnapMode = interaction::SnapMode::None;
  const panel::PanelScale& scale = controls_.Scale();
  qt::BevelPanel& container = controls_.Container();
  container.resize(container.width(), scale.Length(panel::kFoldedHeight));
  qt::BevelPanel& fold = controls_.FoldButton();
  fold.move(fold.x(), scale.Length(panel::kFoldedHeight - 25));
  // The window's background is the transparency key, fuchsia: see qt::OverlayWindow.
  controls_.ColourSwatch(Swatch::Line).SetFillColour(core::kSkyBlue);
  controls_.ColourSwatch(Swatch::Cross).SetFillColour(core::kLime);
  controls_.ColourSwatch(Swatch::Axis).SetFillColour(core::kRed);
  // The window is still hidden, but the pass runs into the back buffer all the same; the readouts
  // and hints are written as for a move, so they show the start positions from the first frame on.
  window_->Repaint();
  host_.RefreshReadouts(interaction::ReadoutRefresh::CentresAndMeasures);
  state_.Selected.reset();
}

void MainWindow::CopyReadouts() {
  QGuiApplication::clipboard()->setText(
      QString::fromStdString(panel::ReadoutRows(controls_, unit_view_.Unit())));
}

void MainWindow::PaintFigure(raster::Canvas& canvas) {
  const auto bounds = [](const toolkit::PaintBox& box) {
    return core::Rect{box.Left, box.Top, box.Width, box.Height};
  };
  figure::PaintInputs inputs;
  inputs.markerO = bounds(marker_o_);
  inputs.markerA = bounds(marker_a_);
  inputs.markerB = bounds(marker_b_);
  inputs.LineColour = controls_.ColourSwatch(Swatch::Line).FillColour();
  inputs.AxisColour = controls_.ColourSwatch(Swatch::Axis).FillColour();
  inputs.showLineAB = controls_.CheckBox(Switch::LineAB).Checked();
  inputs.showIncentre = controls_.CheckBox(Switch::Incentre).Checked();
  inputs.showCentroid = controls_.CheckBox(Switch::Centroid).Checked();
  inputs.showCircumcentre = controls_.CheckBox(Switch::Circumcentre).Checked();
  inputs.showOrthocentre = controls_.CheckBox(Switch::Orthocentre).Checked();
  inputs.showExcentres = controls_.CheckBox(Switch::Excentres).Checked();
  inputs.unfolded = panel::IsUnfolded(controls_.FoldButton());
  figure::RunPaintPass(inputs, canvas);
}

void MainWindow::PaintMarker(const toolkit::PaintBox& marker, raster::Canvas& canvas) {
  figure::PaintMarkerGlyph(canvas, marker.Width, marker.Height,
                           controls_.ColourSwatch(Swatch::Cross).FillColour());
}

// Bound to the three markers alone, so the sender is always one of them.
void MainWindow::HoverMarker(toolkit::Component& sender, bool entered) {
  toolkit::PaintBox& marker =
      *markers_[host_.Senders().MarkerOf(sender).value_or(core::MarkerId::B)];
  if (entered) {
    window_->FillBox(marker, core::kAqua);
  } else {
    window_->RepaintBox(marker);
  }
  marker.Cursor = entered ? Qt::PointingHandCursor : Qt::ArrowCursor;
}

}  // namespace app
