#include "app/main_window.h"

#include <QClipboard>
#include <QGuiApplication>

#include "app/client_alignment.h"
#include "core/geometry.h"

#include "interaction/interaction.h"
#include "figure/marker_glyph.h"
#include "figure/paint_pass.h"
#include "panel/help_message.h"
#include "panel/panel_builder.h"
#include "panel/panel_commands.h"
#include "panel/readout_copy.h"
#include "core/colour.h"
#include "toolkit/check_box.h"
#include "toolkit/edit.h"
#include "toolkit/bevel_panel.h"
#include "toolkit/colour_swatch.h"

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

TForm1::TForm1(FormServices services, const panel::PanelScale& panel_scale)
    : services_(services),
      Form1_(std::make_unique<toolkit::OverlayForm>(services.dispatcher, services.windows)),
      controls_(panel::BuildPanel(Form1_.get(), services.dispatcher, panel_scale)),
      fields_(controls_, markers_),
      host_(services, *Form1_, controls_, markers_) {
  Form1_->SetTitle("Vantor");
  Form1_->SetMonitor(&services.monitor);
  // Designed client size; the work area replaces it when the window is shown.
  Form1_->resize(573, 601);
  new FillsClientArea(*Form1_, PaintBox1_);
  // The markers as designed, bottom to top: B, O, A. Their designed size is replaced at creation.
  for (const MarkerDesign& design :
       {MarkerDesign{&P2_, 248, 199}, MarkerDesign{&P0_, 400, 199}, MarkerDesign{&P1_, 400, 8}}) {
    design.box->Left = design.left;
    design.box->Top = design.top;
    design.box->Width = 105;
    design.box->Height = 105;
  }
  Form1_->AddPaintBox(PaintBox1_);
  Form1_->AddPaintBox(P2_);
  Form1_->AddPaintBox(P0_);
  Form1_->AddPaintBox(P1_);
  // The panel is a child window and lies above the drawing surface and the markers.
  controls_.Panel1().raise();
  BindHandlers();
}

TForm1::~TForm1() {
  Form1_->RemovePaintBox(P1_);
  Form1_->RemovePaintBox(P0_);
  Form1_->RemovePaintBox(P2_);
  Form1_->RemovePaintBox(PaintBox1_);
}

void TForm1::BindHandlers() {
  using toolkit::Component;
  using toolkit::MouseButton;
  Form1_->OnCloseQuery = [this] { return FormCloseQuery(); };
  Form1_->OnKeyDown = [this](int qt_key) {
    FormKeyDown();
    if (qt_key == Qt::Key_C && services_.keyboard.IsDown(platform::Key::Control) &&
        services_.keyboard.IsDown(platform::Key::Shift)) {
      CopyReadouts();
    }
  };
  Form1_->OnKeyUp = [this](int) { FormKeyUp(); };

  PaintBox1_.OnPaint = [this](toolkit::Canvas& canvas) { PaintBox1Paint(canvas); };
  P0_.OnPaint = [this](toolkit::Canvas& canvas) { P0Paint(canvas); };
  P1_.OnPaint = [this](toolkit::Canvas& canvas) { P1Paint(canvas); };
  P2_.OnPaint = [this](toolkit::Canvas& canvas) { P2Paint(canvas); };
  for (toolkit::PaintBox* marker : {&P0_, &P1_, &P2_}) {
    marker->OnMouseDown = [this](Component& s, MouseButton b, int x, int y) {
      PMouseDown(s, b, x, y);
    };
    marker->OnMouseMove = [this](Component& s, int x, int y) { PMouseMove(s, x, y); };
    marker->OnMouseUp = [this](Component& s, MouseButton b, int x, int y) { PMouseUp(s, b, x, y); };
    marker->OnMouseEnter = [this](Component& s) { PMouseEnter(s); };
    marker->OnMouseLeave = [this](Component& s) { PMouseLeave(s); };
  }

  toolkit::Panel& panel1 = controls_.Panel1();
  panel1.OnMouseDown = [this](Component& s, MouseButton b, int x, int y) {
    PMouseDown(s, b, x, y);
  };
  panel1.OnMouseMove = [this](Component& s, int x, int y) { PMouseMove(s, x, y); };
  panel1.OnMouseUp = [this](Component& s, MouseButton b, int x, int y) { PMouseUp(s, b, x, y); };

  controls_.Panel4().OnClick = [this](Component& s) { Panel4Click(s); };
  controls_.Panel3().OnClick = [this](Component& s) { Panel3Click(s); };
  controls_.Panel2().OnClick = [this](Component& s) { Panel2Click(s); };
  for (toolkit::Panel* button : {&controls_.Panel2(), &controls_.Panel3(), &controls_.Panel4()}) {
    button->OnMouseEnter = [this](Component& s) { PMEnt(s); };
    button->OnMouseLeave = [this](Component& s) { PMLea(s); };
  }

  controls_.CheckBox(Switch::StayOnTop).OnMouseUp = [this](Component& s, MouseButton b, int x,
                                                           int y) { CheckBox1MouseUp(s, b, x, y); };
  for (Switch box : {Switch::LineAB, Switch::Incentre, Switch::Centroid, Switch::Circumcentre,
                     Switch::Orthocentre, Switch::Excentres}) {
    controls_.CheckBox(box).OnMouseUp = [this](Component& s, MouseButton b, int x, int y) {
      CheckBox2MouseUp(s, b, x, y);
    };
  }
  for (Swatch swatch : {Swatch::Line, Swatch::Cross, Swatch::Axis}) {
    controls_.Shape(swatch).OnMouseUp = [this](Component& s, MouseButton b, int x, int y) {
      ShapeMUp(s, b, x, y);
    };
  }
  for (core::MarkerId marker : core::kAllMarkers) {
    for (core::Axis axis : core::kBothAxes) {
      controls_.Edit({marker, axis}).OnChange = [this](Component& s) { zaChange(s); };
    }
  }
}

void TForm1::Show() {
  Form1_->ShowOverlay();
}

void TForm1::FormCreate() {
  for (toolkit::PaintBox* marker : {&P0_, &P1_, &P2_}) {
    marker->Width = core::kMarkerSide;
    marker->Height = core::kMarkerSide;
  }
  state_.SnapMode = interaction::SnapMode::None;
  const panel::PanelScale& scale = controls_.Scale();
  toolkit::Panel& panel1 = controls_.Panel1();
  panel1.resize(panel1.width(), scale.Length(panel::kFoldedHeight));
  toolkit::Panel& panel4 = controls_.Panel4();
  panel4.move(panel4.x(), scale.Length(panel::kFoldedHeight - 25));
  // The form's background is the transparency key, fuchsia: see toolkit::OverlayForm.
  controls_.Shape(Swatch::Line).SetFillColor(toolkit::kSkyBlue);
  controls_.Shape(Swatch::Cross).SetFillColor(toolkit::kLime);
  controls_.Shape(Swatch::Axis).SetFillColor(toolkit::kRed);
  // The window is still hidden, but the pass runs into the back buffer all the same, so the
  // readouts and hints show the start positions from the first frame on.
  state_.Moving = true;
  RepaintOverlay();
  state_.Moving = false;
  state_.Selected.reset();
}

bool TForm1::FormCloseQuery() {
  return services_.dialogs.ConfirmClose();
}

void TForm1::FormKeyDown() {
  interaction::FormKeyDown(state_, host_);
}

void TForm1::CopyReadouts() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(panel::ReadoutRows(controls_)));
}

void TForm1::FormKeyUp() {
  interaction::FormKeyUp(state_);
}

void TForm1::PaintBox1Paint(toolkit::Canvas& canvas) {
  overlay::PaintInputs inputs;
  inputs.P0 = {P0_.Left, P0_.Top, P0_.Width, P0_.Height};
  inputs.P1 = {P1_.Left, P1_.Top, P1_.Width, P1_.Height};
  inputs.P2 = {P2_.Left, P2_.Top, P2_.Width, P2_.Height};
  inputs.LineColor = controls_.Shape(Swatch::Line).FillColor();
  inputs.AxisColor = controls_.Shape(Swatch::Axis).FillColor();
  inputs.showLineAB = controls_.CheckBox(Switch::LineAB).Checked();
  inputs.showIncentre = controls_.CheckBox(Switch::Incentre).Checked();
  inputs.showCentroid = controls_.CheckBox(Switch::Centroid).Checked();
  inputs.showCircumcentre = controls_.CheckBox(Switch::Circumcentre).Checked();
  inputs.showOrthocentre = controls_.CheckBox(Switch::Orthocentre).Checked();
  inputs.showExcentres = controls_.CheckBox(Switch::Excentres).Checked();
  inputs.unfolded = panel::IsUnfolded(controls_.Panel4());
  inputs.moving = state_.Moving;
  overlay::RunPaintPass(inputs, canvas, fields_);
}

void TForm1::P0Paint(toolkit::Canvas& canvas) {
  overlay::PaintMarkerGlyph(canvas, P0_.Width, P0_.Height,
                            controls_.Shape(Swatch::Cross).FillColor());
}

void TForm1::P1Paint(toolkit::Canvas& canvas) {
  overlay::PaintMarkerGlyph(canvas, P1_.Width, P1_.Height,
                            controls_.Shape(Swatch::Cross).FillColor());
}

void TForm1::P2Paint(toolkit::Canvas& canvas) {
  overlay::PaintMarkerGlyph(canvas, P2_.Width, P2_.Height,
                            controls_.Shape(Swatch::Cross).FillColor());
}

void TForm1::PMouseEnter(toolkit::Component& sender) {
  toolkit::PaintBox& marker = Marker(sender);
  Form1_->FillBox(marker, toolkit::kAqua);
  marker.Cursor = Qt::PointingHandCursor;
}

void TForm1::PMouseLeave(toolkit::Component& sender) {
  toolkit::PaintBox& marker = Marker(sender);
  Form1_->RepaintBox(marker);
  marker.Cursor = Qt::ArrowCursor;
}

void TForm1::PMouseDown(toolkit::Component& sender, toolkit::MouseButton button, int x, int y) {
  interaction::PMouseDown(state_, host_, sender, button, x, y);
}

void TForm1::PMouseMove(toolkit::Component& sender, int x, int y) {
  interaction::PMouseMove(state_, host_, sender, x, y);
}

void TForm1::PMouseUp(toolkit::Component& sender, toolkit::MouseButton button, int x, int y) {
  interaction::PMouseUp(state_, host_, sender, button, x, y);
}

void TForm1::Panel4Click(toolkit::Component&) {
  panel::ToggleFold(controls_.Panel1(), controls_.Panel4(), controls_.Scale());
  RepaintOverlay();
}

void TForm1::Panel3Click(toolkit::Component&) {
  panel::ShowHelp(services_.dialogs, services_.version, services_.dispatcher.Title());
}

void TForm1::Panel2Click(toolkit::Component&) {
  Form1_->RequestClose();
}

void TForm1::PMEnt(toolkit::Component& sender) {
  if (auto* button = dynamic_cast<toolkit::Panel*>(&sender)) panel::SetHoverBevel(*button, true);
}

void TForm1::PMLea(toolkit::Component& sender) {
  if (auto* button = dynamic_cast<toolkit::Panel*>(&sender)) panel::SetHoverBevel(*button, false);
}

void TForm1::CheckBox1MouseUp(toolkit::Component&, toolkit::MouseButton, int, int) {
  Form1_->SetStayOnTop(controls_.CheckBox(Switch::StayOnTop).Checked());
}

void TForm1::CheckBox2MouseUp(toolkit::Component&, toolkit::MouseButton, int, int) {
  RepaintOverlay();
}

void TForm1::ShapeMUp(toolkit::Component& sender, toolkit::MouseButton, int, int) {
  auto* swatch = dynamic_cast<toolkit::Shape*>(&sender);
  if (swatch != nullptr && panel::RunShapeMUp(services_.dialogs, ColorDialog1_, *swatch)) {
    RepaintOverlay();
  }
}

void TForm1::zaChange(toolkit::Component& sender) {
  const auto* edit = dynamic_cast<const toolkit::Edit*>(&sender);
  interaction::zaChange(state_, host_, sender, edit != nullptr ? edit->Text() : std::string());
}

void TForm1::RepaintOverlay() {
  Form1_->Repaint();
}

// The hover handlers are bound to the three markers alone, so the sender is always one of them.
toolkit::PaintBox& TForm1::Marker(const toolkit::Component& sender) {
  return *markers_[host_.Senders().MarkerOf(sender).value_or(interaction::MarkerId::P2)];
}

}  // namespace app
