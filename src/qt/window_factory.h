#pragma once

#include <memory>

#include "app/window_factory.h"
#include "qt/services/window_system.h"
#include "qt/widgets/repaint_pacer.h"

namespace qt {

class OverlayWindow;

// Builds the program's window on Qt Widgets: the overlay window with its X shapes, the panel's
// controls on Qt's widgets with the system's palette and the panel's font, the panel's menu and
// Qt timers.
class WindowFactory final : public app::WindowFactory {
 public:
  // `window_system` must outlive the factory and the windows it makes.
  explicit WindowFactory(qt::WindowSystem& window_system);
  ~WindowFactory() override;

  [[nodiscard]] std::unique_ptr<toolkit::OverlayWindow> MakeOverlayWindow(
      toolkit::Dispatcher& dispatcher) override;
  [[nodiscard]] std::unique_ptr<panel::MenuHost> MakePanelMenu(toolkit::OverlayWindow& window,
                                                               toolkit::BevelPanel& panel,
                                                               MenuState state,
                                                               MenuRunner run) override;
  [[nodiscard]] std::unique_ptr<toolkit::Timer> MakeTimer() override;

  toolkit::BevelPanel& MakeContainer(const panel::ControlDesign& design,
                                     toolkit::OverlayWindow& window,
                                     const panel::PanelScale& scale) override;
  toolkit::Control* MakeChild(const panel::ControlDesign& design, toolkit::BevelPanel& container,
                              const panel::PanelScale& scale) override;
  void ChainTabStops(std::span<const toolkit::Control* const> in_tab_order) override;
  toolkit::Label& MakeReadoutCaption(const std::string& name,
                                     toolkit::BevelPanel& container) override;

  // The last overlay window made, as Qt's: for the start-up and the tests.
  [[nodiscard]] qt::OverlayWindow& Window() const { return *window_; }
  // The dispatcher of controls made on a window that this factory did not make.
  void UseDispatcher(toolkit::Dispatcher& dispatcher) { dispatcher_ = &dispatcher; }

 private:
  qt::WindowSystem& window_system_;
  toolkit::Dispatcher* dispatcher_ = nullptr;
  qt::OverlayWindow* window_ = nullptr;
  // The readouts change at every pointer move of a drag; they repaint together, once a frame.
  RepaintPacer* field_pacer_ = nullptr;
};

// The Qt widget of a control that a qt::WindowFactory made.
[[nodiscard]] QWidget& WidgetOf(const toolkit::Control& control);

}  // namespace qt
