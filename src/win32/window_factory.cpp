/*
 * Turns the panel's design records into native child windows and makes the overlay window, menu
 * and timers around them. The overlay comes first, then the container on it, then the children,
 * which take their context and inherited colours from the container as it stands at that moment.
 * Toolkit references are cast straight to this namespace's classes, so the methods accept only
 * objects of those classes. The tab chain goes to the overlay made last, and fonts gather in the
 * factory until it is destroyed.
 */
#include "win32/window_factory.h"

#include <utility>

#include "win32/controls/bevel_panel.h"
#include "win32/controls/check_box.h"
#include "win32/controls/colour_swatch.h"
#include "win32/controls/edit.h"
#include "win32/controls/label.h"
#include "win32/window/panel_font.h"
#include "win32/window/panel_menu_host.h"
#include "win32/window/timer.h"

namespace win32 {
namespace {

// The panel's font size at 96 dpi, in pixels.
constexpr int kPanelFontPixels = 11;

// The design's system colours: COLOR_3DLIGHT, COLOR_WINDOW and COLOR_WINDOWTEXT.
core::Colour Resolve(const panel::DesignColour& colour, core::Colour parent) {
  switch (colour.source) {
    case panel::DesignColour::Source::Light3D:
      return SystemColour(COLOR_3DLIGHT);
    case panel::DesignColour::Source::Window:
      return SystemColour(COLOR_WINDOW);
    case panel::DesignColour::Source::WindowText:
      return SystemColour(COLOR_WINDOWTEXT);
    // The caller passes a colour that is already resolved, so inheritance goes down one level at a
    // time: a child gets its container's actual colour, not the container's design entry.
    case panel::DesignColour::Source::Parent:
      return parent;
    case panel::DesignColour::Source::Fixed:
      break;
  }
  return colour.fixed;
}

// Default and Arrow both end as the arrow, so a design that names no cursor still sets a definite
// shape on its control.
toolkit::PointerShape ShapeOf(panel::DesignCursor cursor) {
  switch (cursor) {
    case panel::DesignCursor::HandPoint:
      return toolkit::PointerShape::HandPoint;
    case panel::DesignCursor::SizeAll:
      return toolkit::PointerShape::SizeAll;
    case panel::DesignCursor::Default:
    case panel::DesignCursor::Arrow:
      break;
  }
  return toolkit::PointerShape::Arrow;
}

// Serves the container and nested panels alike. The font is left to the callers, as it differs:
// MakeContainer has one made at the scaled size, MakeChild hands on the parent's.
void Configure(BevelPanel& panel, const panel::ControlDesign& design, core::Colour parent,
               const panel::PanelScale& scale) {
  panel.SetScale(scale.Factor());
  panel.SetCaption(std::string(design.text));
  panel.SetColour(Resolve(design.background, parent));
  panel.SetFontColour(Resolve(design.font_colour, parent));
  // The frame is the outer bevel alone: a framed design gets one raised edge, and the inner bevel
  // is off either way.
  panel.SetBevelOuter(design.framed ? toolkit::PanelBevel::Raised : toolkit::PanelBevel::None);
  panel.SetBevelInner(toolkit::PanelBevel::None);
  panel.SetPointer(ShapeOf(design.cursor));
}

// Puts a new control above the ones made before it, as the design stacks them (Windows puts a
// new child window at the bottom), and makes a tab stop of it where the design says.
void Stack(HWND hwnd, bool tab_stop) {
  // The zeros are ignored because of SWP_NOMOVE and SWP_NOSIZE; only the stacking order changes,
  // and SWP_NOACTIVATE leaves the activation where it is.
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The style is read back and extended, since writing WS_TABSTOP alone would clear the control's
  // other style bits.
  if (tab_stop) SetWindowLongPtrW(hwnd, GWL_STYLE, GetWindowLongPtrW(hwnd, GWL_STYLE) | WS_TABSTOP);
}

}  // namespace

// Kind() chooses an unchecked downcast, so the control must really be this namespace's class for
// that kind. Window and PaintBox give nullptr; a new kind of control with a native window needs a
// case here, or MakeChild cannot stack it.
HWND HandleOf(const toolkit::Control& control) {
  switch (control.Kind()) {
    case toolkit::ComponentKind::BevelPanel:
      return static_cast<const BevelPanel&>(control).Handle();
    case toolkit::ComponentKind::Edit:
      return static_cast<const Edit&>(control).Handle();
    case toolkit::ComponentKind::Label:
      return static_cast<const Label&>(control).Handle();
    case toolkit::ComponentKind::CheckBox:
      return static_cast<const CheckBox&>(control).Handle();
    case toolkit::ComponentKind::ColourSwatch:
      return static_cast<const ColourSwatch&>(control).Handle();
    case toolkit::ComponentKind::Window:
    case toolkit::ComponentKind::PaintBox:
      break;
  }
  return nullptr;
}

WindowFactory::WindowFactory(HINSTANCE instance, toolkit::Dispatcher& dispatcher)
    : instance_(instance), dispatcher_(dispatcher) {
  // Done here so that the window classes exist before any method of the factory creates a window.
  RegisterWindowClasses(instance_);
}

WindowFactory::~WindowFactory() {
  // Deleting a font that a control still draws with would break its text, hence the rule that the
  // controls go first.
  for (HFONT font : fonts_) DeleteObject(font);
}

HFONT WindowFactory::Font(int pixels) {
  const PanelFont made = MakePanelFont(pixels);
  // Only a font reported as owned is recorded for deletion; any other is passed on and never
  // deleted here. Nothing is looked up by size, so each call may add an entry.
  if (made.owned) fonts_.push_back(made.font);
  return made.font;
}

std::unique_ptr<toolkit::OverlayWindow> WindowFactory::MakeOverlayWindow(
    toolkit::Dispatcher& dispatcher) {
  auto window = std::make_unique<OverlayWindow>(instance_, dispatcher);
  // The caller owns the window and this pointer only observes it. Window() and ChainTabStops are
  // therefore usable only while the caller keeps it, and a second call redirects both to the newer
  // window.
  window_ = window.get();
  return window;
}

std::unique_ptr<panel::MenuHost> WindowFactory::MakePanelMenu(toolkit::OverlayWindow& window,
                                                              toolkit::BevelPanel& panel,
                                                              MenuState state, MenuRunner run) {
  return std::make_unique<PanelMenuHost>(static_cast<OverlayWindow&>(window),
                                         static_cast<BevelPanel&>(panel), std::move(state),
                                         std::move(run));
}

std::unique_ptr<toolkit::Timer> WindowFactory::MakeTimer() {
  // Timers run their handlers through the factory's own dispatcher, whereas the overlay window
  // uses the one passed to MakeOverlayWindow.
  return std::make_unique<Timer>(instance_, dispatcher_);
}

toolkit::BevelPanel& WindowFactory::MakeContainer(const panel::ControlDesign& design,
                                                  toolkit::OverlayWindow& window,
                                                  const panel::PanelScale& scale) {
  auto& overlay = static_cast<OverlayWindow&>(window);
  // Children reuse this context through parent.Context(), so the whole panel shares the overlay's
  // dispatcher and key handling.
  const ControlContext context{instance_, &overlay.Dispatch(), &overlay.Keys()};
  // The container's place is a position on the window, in device pixels; only its size is scaled.
  const core::Rect bounds{design.left, design.top, scale.Length(design.width),
                          scale.Length(design.height)};
  auto* container = new BevelPanel(std::string(design.name), overlay.Handle(), context, bounds);
  // Set before any child is made, because a nested panel copies the container's font handle in
  // MakeChild.
  container->SetFont(Font(scale.Length(kPanelFontPixels)));
  // The container has no panel above it, so the system's button face stands in wherever its design
  // asks for the parent's colour.
  Configure(*container, design, SystemColour(COLOR_BTNFACE), scale);
  return *container;
}

toolkit::Control* WindowFactory::MakeChild(const panel::ControlDesign& design,
                                           toolkit::BevelPanel& container,
                                           const panel::PanelScale& scale) {
  auto& parent = static_cast<BevelPanel&>(container);
  const ControlContext& context = parent.Context();
  // Read once, at creation: the container must have its colour by now, and a later change to it is
  // not carried over to the child here.
  const core::Colour parent_colour = parent.Colour();
  // Unlike the container's, a child's position is scaled along with its size, as it is a place
  // within the scaled panel.
  const core::Rect bounds = scale.ScaledRect(design.left, design.top, design.width, design.height);
  const std::string name(design.name);
  const std::string text(design.text);
  const core::Colour background = Resolve(design.background, parent_colour);
  const core::Colour ink = Resolve(design.font_colour, parent_colour);
  toolkit::Control* control = nullptr;
  switch (design.kind) {
    case toolkit::ComponentKind::Label: {
      auto* label = new Label(name, parent.Handle(), context, bounds);
      label->SetCaption(text);
      label->SetColour(background);
      label->SetFontColour(ink);
      label->SetPointer(ShapeOf(design.cursor));
      control = label;
      break;
    }
    case toolkit::ComponentKind::Edit: {
      auto* edit = new Edit(name, parent.Handle(), context, bounds);
      edit->SetText(text);
      edit->SetColour(background);
      edit->SetFontColour(ink);
      edit->SetFlatFrame(design.framed);
      edit->SetScale(scale.Factor());
      edit->SetInputMethodEnabled(design.input_method);
      control = edit;
      break;
    }
    case toolkit::ComponentKind::CheckBox: {
      auto* box = new CheckBox(name, parent.Handle(), context, bounds);
      box->SetCaption(text);
      box->SetChecked(design.checked);
      box->SetColour(background);
      box->SetFontColour(ink);
      box->SetScale(scale.Factor());
      control = box;
      break;
    }
    case toolkit::ComponentKind::ColourSwatch: {
      auto* swatch = new ColourSwatch(name, parent.Handle(), context, bounds);
      swatch->SetScale(scale.Factor());
      swatch->SetPointer(ShapeOf(design.cursor));
      control = swatch;
      break;
    }
    case toolkit::ComponentKind::BevelPanel: {
      auto* panel = new BevelPanel(name, parent.Handle(), context, bounds);
      // The handle is shared, not made again, so nested panels add nothing to the fonts the
      // factory has to delete.
      panel->SetFont(parent.Font());
      Configure(*panel, design, parent_colour, scale);
      control = panel;
      break;
    }
    case toolkit::ComponentKind::Window:
    case toolkit::ComponentKind::PaintBox:
      // Returns before Stack, which would otherwise dereference the null control; callers have to
      // expect nullptr for these two kinds.
      return nullptr;
  }
  // Each new control goes on top, so after making A, B and C the order from the top is C, B, A.
  // The order of the MakeChild calls thus decides which of two overlapping controls lies above.
  Stack(HandleOf(*control), design.tab_stop);
  return control;
}

// Takes the tab order from the caller's sequence, independent of stacking. Without a window it
// does nothing, so it belongs after MakeOverlayWindow. HandleOf's result goes in unfiltered, so
// pass only controls that have a native window.
void WindowFactory::ChainTabStops(std::span<const toolkit::Control* const> in_tab_order) {
  if (window_ == nullptr) return;
  std::vector<HWND> chain;
  chain.reserve(in_tab_order.size());
  for (const toolkit::Control* control : in_tab_order) chain.push_back(HandleOf(*control));
  window_->Keys().SetTabChain(std::move(chain));
}

toolkit::Label& WindowFactory::MakeReadoutCaption(const std::string& name,
                                                  toolkit::BevelPanel& container) {
  auto& parent = static_cast<BevelPanel&>(container);
  // In the readouts' font, the container's; hidden until placed.
  auto* caption =
      new Label(name, parent.Handle(), parent.Context(), core::Rect{}, Label::Kind::ReadoutCaption);
  // Copied from the container as it is now, so Configure must have run on it first.
  caption->SetColour(parent.Colour());
  caption->SetFontColour(parent.FontColour());
  SetWindowPos(caption->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return *caption;
}

}  // namespace win32
