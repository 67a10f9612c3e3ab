#pragma once

#include <functional>
#include <memory>

#include "panel/control_factory.h"
#include "panel/panel_menu.h"
#include "toolkit/bevel_panel.h"
#include "toolkit/dispatcher.h"
#include "toolkit/overlay_window.h"
#include "toolkit/timer.h"

namespace app {

// What a platform builds the program's window from: the overlay window, the panel's native
// controls, the panel's menu and timers of its event loop.
class WindowFactory : public panel::ControlFactory {
 public:
  using MenuState = std::function<panel::PanelMenuState()>;
  using MenuRunner = std::function<void(panel::MenuCommand)>;

  // The window runs its event handlers through `dispatcher`, which must outlive it.
  [[nodiscard]] virtual std::unique_ptr<toolkit::OverlayWindow> MakeOverlayWindow(
      toolkit::Dispatcher& dispatcher) = 0;
  // The panel's menu, opened on `panel` of `window`, its items set from `state` when it opens.
  [[nodiscard]] virtual std::unique_ptr<panel::MenuHost> MakePanelMenu(
      toolkit::OverlayWindow& window, toolkit::BevelPanel& panel, MenuState state,
      MenuRunner run) = 0;
  [[nodiscard]] virtual std::unique_ptr<toolkit::Timer> MakeTimer() = 0;
};

}  // namespace app
