/*
 * Turns control designs into Qt widgets, parented so that Qt owns them, and hands them back as
 * toolkit controls. MakeOverlayWindow() comes first, or UseDispatcher() for a window made
 * elsewhere, because the controls are built with dispatcher_. MakeContainer() then makes the panel
 * and sees to it that a repaint pacer exists, and MakeChild() fills the panel, taking palette and
 * parent colour from it. Both finish in PlaceAndShow(), which applies what the kinds of control
 * have in common.
 */
#include "qt/window_factory.h"

#include <QTimer>
#include <algorithm>
#include <string>
#include <utility>

#include "qt/accessible_buttons.h"
#include "qt/overlay/overlay_window.h"
#include "qt/panel_font.h"
#include "qt/panel_menu_host.h"
#include "qt/widgets/bevel_panel.h"
#include "qt/widgets/check_box.h"
#include "qt/widgets/colour_swatch.h"
#include "qt/widgets/edit.h"
#include "qt/widgets/label.h"
#include "qt/widgets/palette_colour.h"

namespace qt {

namespace {

// The system colours of the design come from the palette roles that Qt fills from the same
// Windows system colours: COLOR_3DLIGHT is Midlight (Light is COLOR_BTNHIGHLIGHT, the light edge
// of a raised bevel), COLOR_WINDOW is Base and COLOR_WINDOWTEXT is WindowText.
struct Colours {
  QPalette system;
  // What a design with Source::Parent resolves to: for a child, the colour its container has when
  // the child is made.
  QColor parent;

  [[nodiscard]] QColor Resolve(const panel::DesignColour& colour) const {
    switch (colour.source) {
      case panel::DesignColour::Source::Light3D:
        return system.color(QPalette::Midlight);
      case panel::DesignColour::Source::Window:
        return system.color(QPalette::Base);
      case panel::DesignColour::Source::WindowText:
        return system.color(QPalette::WindowText);
      case panel::DesignColour::Source::Parent:
        return parent;
      case panel::DesignColour::Source::Fixed:
        break;
    }
    // Reached for Source::Fixed, the one source whose colour is stored in the design itself.
    return {core::RedOf(colour.fixed), core::GreenOf(colour.fixed), core::BlueOf(colour.fixed)};
  }
};

void SetCursor(QWidget& widget, panel::DesignCursor cursor) {
  switch (cursor) {
    case panel::DesignCursor::Default:
      // Sets nothing, so the widget keeps the cursor it has or, without one of its own, shows its
      // parent's.
      return;
    case panel::DesignCursor::Arrow:
      widget.setCursor(Qt::ArrowCursor);
      return;
    case panel::DesignCursor::HandPoint:
      widget.setCursor(Qt::PointingHandCursor);
      return;
    case panel::DesignCursor::SizeAll:
      widget.setCursor(Qt::SizeAllCursor);
      return;
  }
}

std::string Text(const panel::ControlDesign& design) {
  return std::string(design.text);
}

// Shared by the container and the panels inside it. Only the outer bevel depends on the design;
// the inner one is off in either case, so a framed panel has a single raised edge.
void Configure(qt::BevelPanel& panel, const panel::ControlDesign& design, const Colours& colours,
               const panel::PanelScale& scale) {
  panel.SetScale(scale.Factor());
  panel.SetCaption(Text(design));
  panel.SetColour(colours.Resolve(design.background));
  panel.SetFontColour(colours.Resolve(design.font_colour));
  panel.SetBevelOuter(design.framed ? toolkit::PanelBevel::Raised : toolkit::PanelBevel::None);
  panel.SetBevelInner(toolkit::PanelBevel::None);
}

void PlaceAndShow(QWidget& widget, const panel::ControlDesign& design, const core::Rect& bounds) {
  SetAccessibleRole(widget, design.accessible.role);
  SetBoundsOf(widget, bounds);
  SetCursor(widget, design.cursor);
  // StrongFocus takes focus by Tab and by click. A control that is no tab stop but can take focus
  // is cut down to clicks, which leaves it out of the Tab chain; one with NoFocus stays as it is.
  if (design.tab_stop) {
    widget.setFocusPolicy(Qt::StrongFocus);
  } else if (widget.focusPolicy() != Qt::NoFocus) {
    widget.setFocusPolicy(Qt::ClickFocus);
  }
  // Qt keeps a child hidden when it is added to a parent already on screen, so each widget is
  // shown explicitly.
  widget.show();
}

// A single-shot Qt timer.
class QtTimer final : public toolkit::Timer {
 public:
  QtTimer() {
    timer_.setSingleShot(true);
    // OnTimeout is looked up when the timer fires, so it may be set or replaced after
    // construction, and an empty one is skipped. The connection ends with timer_, a member, so the
    // captured this cannot outlive the object.
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (OnTimeout) OnTimeout();
    });
  }
  void Start(int milliseconds) override { timer_.start(milliseconds); }
  void Stop() override { timer_.stop(); }
  [[nodiscard]] bool Active() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

// QWidget and toolkit::Control are separate bases of the same object, so only a dynamic_cast gets
// from one to the other. The control must therefore be a QWidget as well. The const_cast lets
// callers with a const control still change its widget.
QWidget& WidgetOf(const toolkit::Control& control) {
  return *dynamic_cast<QWidget*>(const_cast<toolkit::Control*>(&control));
}

WindowFactory::WindowFactory(qt::WindowSystem& window_system) : window_system_(window_system) {}

WindowFactory::~WindowFactory() = default;

std::unique_ptr<toolkit::OverlayWindow> WindowFactory::MakeOverlayWindow(
    toolkit::Dispatcher& dispatcher) {
  auto window = std::make_unique<qt::OverlayWindow>(dispatcher, window_system_);
  dispatcher_ = &dispatcher;
  window_ = window.get();
  // The window owns the pacer as its Qt parent and deletes it with itself, so the plain window
  // pointer held by the repainter below stays valid as long as the pacer does.
  field_pacer_ = new RepaintPacer(window.get());
  // Beneath a compositing manager the readouts go to the screen the way the frame goes.
  field_pacer_->SetRepainter([window = window.get()](QWidget& field) { window->ShowField(field); });
  return window;
}

std::unique_ptr<panel::MenuHost> WindowFactory::MakePanelMenu(toolkit::OverlayWindow& window,
                                                              toolkit::BevelPanel& panel,
                                                              MenuState state, MenuRunner run) {
  return std::make_unique<PanelMenuHost>(dynamic_cast<QWidget&>(window), WidgetOf(panel),
                                         std::move(state), std::move(run));
}

std::unique_ptr<toolkit::Timer> WindowFactory::MakeTimer() {
  return std::make_unique<QtTimer>();
}

toolkit::BevelPanel& WindowFactory::MakeContainer(const panel::ControlDesign& design,
                                                  toolkit::OverlayWindow& window,
                                                  const panel::PanelScale& scale) {
  InstallAccessibleButtons();
  auto& form = dynamic_cast<QWidget&>(window);
  // A window that this factory did not make gets a pacer of its own, parented to that window. It
  // has no repainter set, so its fields repaint through Qt's update().
  if (field_pacer_ == nullptr || window_ != &window) field_pacer_ = new RepaintPacer(&form);
  auto* container = new qt::BevelPanel(std::string(design.name), &form, *dispatcher_);
  Configure(*container, design, Colours{form.palette(), {}}, scale);
  QFont font = PanelFont();
  // The size must be given in pixels: pixelSize() is -1 for a font sized in points. Children
  // without a font of their own inherit the scaled one from the container.
  font.setPixelSize(scale.Length(font.pixelSize()));
  container->setFont(font);
  // The container's place is a position on the window, in device pixels; only its size is scaled.
  PlaceAndShow(*container, design,
               {design.left, design.top, scale.Length(design.width), scale.Length(design.height)});
  return *container;
}

// Makes the widget for the design's kind, sets what is particular to that kind, and leaves role,
// bounds, cursor and focus to PlaceAndShow(). The container's widget owns the result. Returns
// null, with nothing created, for the kinds that are not panel controls.
toolkit::Control* WindowFactory::MakeChild(const panel::ControlDesign& design,
                                           toolkit::BevelPanel& container,
                                           const panel::PanelScale& scale) {
  QWidget& parent = WidgetOf(container);
  // Reads the container's present colour, so the container has to be coloured before its children
  // are made.
  const Colours colours{parent.palette(), dynamic_cast<qt::BevelPanel&>(container).QtColour()};
  const std::string name(design.name);
  // The same object seen through its two bases: Qt's calls need the widget, the caller gets the
  // control.
  QWidget* widget = nullptr;
  toolkit::Control* control = nullptr;
  switch (design.kind) {
    case toolkit::ComponentKind::Label: {
      auto* label = new qt::Label(name, &parent);
      label->SetCaption(Text(design));
      label->SetColour(colours.Resolve(design.background));
      label->SetFontColour(colours.Resolve(design.font_colour));
      widget = label;
      control = label;
      break;
    }
    case toolkit::ComponentKind::Edit: {
      // Edits share the factory's pacer, so those that change during one event repaint together.
      auto* edit = new qt::Edit(name, &parent, *dispatcher_, field_pacer_);
      edit->SetText(Text(design));
      edit->SetColour(colours.Resolve(design.background));
      edit->SetFontColour(colours.Resolve(design.font_colour));
      edit->SetFlatFrame(design.framed);
      edit->SetScale(scale.Factor());
      edit->SetInputMethodEnabled(design.input_method);
      widget = edit;
      control = edit;
      break;
    }
    case toolkit::ComponentKind::CheckBox: {
      auto* box = new qt::CheckBox(name, &parent, *dispatcher_);
      box->SetCaption(Text(design));
      box->SetChecked(design.checked);
      box->SetColour(colours.Resolve(design.background));
      box->SetFontColour(colours.Resolve(design.font_colour));
      box->SetScale(scale.Factor());
      widget = box;
      control = box;
      break;
    }
    case toolkit::ComponentKind::ColourSwatch: {
      auto* swatch = new qt::ColourSwatch(name, &parent, *dispatcher_);
      swatch->SetScale(scale.Factor());
      widget = swatch;
      control = swatch;
      break;
    }
    case toolkit::ComponentKind::BevelPanel: {
      auto* panel = new qt::BevelPanel(name, &parent, *dispatcher_);
      Configure(*panel, design, colours, scale);
      widget = panel;
      control = panel;
      break;
    }
    case toolkit::ComponentKind::Window:
    case toolkit::ComponentKind::PaintBox:
      return nullptr;
  }
  // Unlike the container's, a child's position is scaled along with its size, since it lies inside
  // the scaled panel.
  PlaceAndShow(*widget, design,
               scale.ScaledRect(design.left, design.top, design.width, design.height));
  return control;
}

void WindowFactory::ChainTabStops(std::span<const toolkit::Control* const> in_tab_order) {
  // Links neighbours from front to back: A, B, C gives A to B, then B to C. Each call places its
  // second widget after its first, so the order of the calls matters. Starting at 1 makes an empty
  // list or a single control a no-op.
  for (std::size_t i = 1; i < in_tab_order.size(); ++i) {
    QWidget::setTabOrder(&WidgetOf(*in_tab_order[i - 1]), &WidgetOf(*in_tab_order[i]));
  }
}

toolkit::Label& WindowFactory::MakeReadoutCaption(const std::string& name,
                                                  toolkit::BevelPanel& container) {
  QWidget& parent = WidgetOf(container);
  auto* caption = new qt::Label(name, &parent);
  caption->setObjectName(QString::fromStdString(name));
  // In the readouts' font: the edits take the container's family and size.
  caption->setFont(parent.font());
  // Undoes the filled background that the label's constructor turns on, so the container shows
  // through behind the caption.
  caption->setAutoFillBackground(false);
  caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Without this the label would accept the mouse events itself; with it they reach the widget
  // beneath.
  caption->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Comes after setFont(), because eliding measures with the label's font; a later resize elides
  // again for the new width.
  caption->SetElided(true);
  // Hidden explicitly, so showing the container does not bring it up; the caller gives it text and
  // bounds and shows it.
  caption->hide();
  return *caption;
}

}  // namespace qt
