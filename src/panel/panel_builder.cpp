#include "panel/panel_builder.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "qt/accessible_buttons.h"
#include "panel/accessible_names.h"
#include "panel/panel_design.h"
#include "qt/panel_font.h"
#include "qt/widgets/label.h"
#include "qt/widgets/repaint_pacer.h"

namespace panel {

namespace {

// The system colours of the design come from the palette roles that Qt fills from the same
// Windows system colours: COLOR_3DLIGHT is Midlight (Light is COLOR_BTNHIGHLIGHT, the light edge
// of a raised bevel), COLOR_WINDOW is Base and COLOR_WINDOWTEXT is WindowText.
struct Colours {
  QPalette system;
  QColor parent;

  [[nodiscard]] QColor Resolve(const DesignColour& colour) const {
    switch (colour.source) {
      case DesignColour::Source::Light3D:
        return system.color(QPalette::Midlight);
      case DesignColour::Source::Window:
        return system.color(QPalette::Base);
      case DesignColour::Source::WindowText:
        return system.color(QPalette::WindowText);
      case DesignColour::Source::Parent:
        return parent;
      case DesignColour::Source::Fixed:
        break;
    }
    return {core::RedOf(colour.fixed), core::GreenOf(colour.fixed), core::BlueOf(colour.fixed)};
  }
};

void SetCursor(QWidget& widget, DesignCursor cursor) {
  switch (cursor) {
    case DesignCursor::Default:
      return;
    case DesignCursor::Arrow:
      widget.setCursor(Qt::ArrowCursor);
      return;
    case DesignCursor::HandPoint:
      widget.setCursor(Qt::PointingHandCursor);
      return;
    case DesignCursor::SizeAll:
      widget.setCursor(Qt::SizeAllCursor);
      return;
  }
}

std::string Text(const ControlDesign& design) {
  return std::string(design.text);
}

qt::BevelPanel* MakePanel(const ControlDesign& design, const Colours& colours,
                               const PanelScale& scale, QWidget* parent,
                               const toolkit::Dispatcher& dispatcher) {
  auto* panel = new qt::BevelPanel(std::string(design.name), parent, dispatcher);
  panel->SetScale(scale.Factor());
  panel->SetCaption(Text(design));
  panel->SetColour(colours.Resolve(design.background));
  panel->SetFontColour(colours.Resolve(design.font_colour));
  panel->SetBevelOuter(design.framed ? qt::PanelBevel::Raised : qt::PanelBevel::None);
  panel->SetBevelInner(qt::PanelBevel::None);
  return panel;
}

// Creates one child of the container; the result is both the widget and the named component.
std::pair<QWidget*, toolkit::Component*> MakeChild(const ControlDesign& design,
                                                   const Colours& colours, const PanelScale& scale,
                                                   QWidget* panel1,
                                                   const toolkit::Dispatcher& dispatcher,
                                                   qt::RepaintPacer& edit_pacer) {
  const std::string name(design.name);
  switch (design.kind) {
    case toolkit::ComponentKind::Label: {
      auto* label = new qt::Label(name, panel1);
      label->SetCaption(Text(design));
      label->SetColour(colours.Resolve(design.background));
      label->SetFontColour(colours.Resolve(design.font_colour));
      return {label, label};
    }
    case toolkit::ComponentKind::Edit: {
      auto* edit = new qt::Edit(name, panel1, dispatcher, &edit_pacer);
      edit->SetText(Text(design));
      edit->SetColour(colours.Resolve(design.background));
      edit->SetFontColour(colours.Resolve(design.font_colour));
      edit->SetFlatFrame(design.framed);
      edit->SetScale(scale.Factor());
      edit->SetInputMethodEnabled(design.input_method);
      return {edit, edit};
    }
    case toolkit::ComponentKind::CheckBox: {
      auto* box = new qt::CheckBox(name, panel1, dispatcher);
      box->SetCaption(Text(design));
      box->SetChecked(design.checked);
      box->SetColour(colours.Resolve(design.background));
      box->SetFontColour(colours.Resolve(design.font_colour));
      box->SetScale(scale.Factor());
      return {box, box};
    }
    case toolkit::ComponentKind::ColourSwatch: {
      auto* shape = new qt::ColourSwatch(name, panel1, dispatcher);
      shape->SetScale(scale.Factor());
      return {shape, shape};
    }
    case toolkit::ComponentKind::BevelPanel: {
      auto* panel = MakePanel(design, colours, scale, panel1, dispatcher);
      return {panel, panel};
    }
    case toolkit::ComponentKind::Window:
    case toolkit::ComponentKind::PaintBox:
      break;
  }
  return {nullptr, nullptr};
}

void PlaceAndShow(QWidget& widget, const ControlDesign& design, const QRect& geometry) {
  SetAccessibleRole(widget, design.accessible.role);
  widget.setGeometry(geometry);
  SetCursor(widget, design.cursor);
  if (design.tab_stop) {
    widget.setFocusPolicy(Qt::StrongFocus);
  } else if (widget.focusPolicy() != Qt::NoFocus) {
    widget.setFocusPolicy(Qt::ClickFocus);
  }
  widget.show();
}

// Chains the tab stops in ascending tab order.
void SetTabOrder(std::vector<std::pair<int, QWidget*>> tab_stops) {
  std::ranges::sort(tab_stops, {}, &std::pair<int, QWidget*>::first);
  for (std::size_t i = 1; i < tab_stops.size(); ++i) {
    QWidget::setTabOrder(tab_stops[i - 1].second, tab_stops[i].second);
  }
}

}  // namespace

PanelControls BuildPanel(QWidget* form, const toolkit::Dispatcher& dispatcher,
                         const PanelScale& scale) {
  InstallAccessibleButtons();
  PanelControls controls;
  controls.SetScale(scale);
  const ControlDesign& panel1_design = ContainerDesign();
  const QPalette system = form->palette();

  qt::BevelPanel* panel1 =
      MakePanel(panel1_design, Colours{system, {}}, scale, form, dispatcher);
  QFont font = PanelFont();
  font.setPixelSize(scale.Length(font.pixelSize()));
  panel1->setFont(font);
  // The container's place is a position on the window, in device pixels; only its size is scaled.
  PlaceAndShow(*panel1, panel1_design,
               QRect(panel1_design.left, panel1_design.top, scale.Length(panel1_design.width),
                     scale.Length(panel1_design.height)));
  controls.Add(panel1_design, *panel1, *panel1);

  const Colours colours{system, panel1->Colour()};
  // The readouts change at every pointer move of a drag; they repaint together, once a frame.
  auto* edit_pacer = new qt::RepaintPacer(form);
  controls.SetFieldPacer(*edit_pacer);
  std::vector<std::pair<int, QWidget*>> tab_stops;
  for (const ControlDesign& design : ContainerChildren()) {
    auto [widget, component] = MakeChild(design, colours, scale, panel1, dispatcher, *edit_pacer);
    if (widget == nullptr) continue;
    PlaceAndShow(*widget, design,
                 scale.ScaledRect(design.left, design.top, design.width, design.height));
    controls.Add(design, *component, *widget);
    if (design.tab_stop) tab_stops.emplace_back(design.tab_order, widget);
  }
  SetTabOrder(std::move(tab_stops));
  ApplyAccessibleTexts(controls);
  return controls;
}

}  // namespace panel
