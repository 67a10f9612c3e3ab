#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/window_factory.h"
#include "toolkit/dispatcher.h"
#include "win32/window/overlay_window.h"

namespace win32 {

class BevelPanel;

// Builds the program's window on Win32: the layered overlay window, the panel's controls as
// native child windows (EDIT, STATIC, BUTTON and two window classes of the program's own), the
// panel's popup menu and SetTimer timers. It keeps the panel's fonts, which must outlive the
// controls: the factory outlives the main window it builds.
class WindowFactory final : public app::WindowFactory {
 public:
  // Every handler of what it makes runs through `dispatcher`, which must outlive it.
  WindowFactory(HINSTANCE instance, toolkit::Dispatcher& dispatcher);
  ~WindowFactory() override;
  WindowFactory(const WindowFactory&) = delete;
  WindowFactory& operator=(const WindowFactory&) = delete;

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

  // The window made last.
  [[nodiscard]] OverlayWindow& Window() const { return *window_; }

 private:
  [[nodiscard]] HFONT Font(int pixels);

  HINSTANCE instance_;
  toolkit::Dispatcher& dispatcher_;
  OverlayWindow* window_ = nullptr;
  std::vector<HFONT> fonts_;
};

// The native window of a control that the factory made.
[[nodiscard]] HWND HandleOf(const toolkit::Control& control);

}  // namespace win32
