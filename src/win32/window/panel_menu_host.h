#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "panel/panel_menu.h"

namespace win32 {

class BevelPanel;
class OverlayWindow;

// The panel's menu as a native popup menu, with the commands its item ids stand for.
class NativeMenu {
 public:
  explicit NativeMenu(const std::vector<panel::MenuItem>& items);
  ~NativeMenu();
  NativeMenu(const NativeMenu&) = delete;
  NativeMenu& operator=(const NativeMenu&) = delete;

  [[nodiscard]] HMENU Handle() const { return menu_; }
  // The command of an item id that TrackPopupMenuEx returned; none for 0 or an unknown id.
  [[nodiscard]] std::optional<panel::MenuCommand> CommandOf(UINT id) const;

 private:
  void Append(HMENU menu, const std::vector<panel::MenuItem>& items);

  HMENU menu_ = nullptr;
  std::vector<panel::MenuCommand> commands_;
};

// Opens the panel's menu with TrackPopupMenuEx: on WM_CONTEXTMENU from a right click on the panel
// or on a control of it that has no menu of its own (an edit keeps its own), and for the Menu key
// or Shift+F10 outside an edit. Checks, radio marks of the exclusive choices, disabled items and
// the shortcuts after a tab are the native menu's. The chosen command runs once the menu has
// closed. The panel's context menus from the keyboard are taken without opening anything: the key
// preview has opened the menu for the key already.
class PanelMenuHost final : public panel::MenuHost {
 public:
  using StateSource = std::function<panel::PanelMenuState()>;
  using CommandRunner = std::function<void(panel::MenuCommand)>;

  PanelMenuHost(OverlayWindow& window, BevelPanel& panel, StateSource state, CommandRunner run);
  ~PanelMenuHost() override;
  PanelMenuHost(const PanelMenuHost&) = delete;
  PanelMenuHost& operator=(const PanelMenuHost&) = delete;

  bool OpenFromKey(toolkit::KeyCode key, bool shift_down) override;
  // Opens the menu at a screen point and runs the chosen command.
  void Open(POINT screen);
  // Builds the menu as it would open now.
  [[nodiscard]] NativeMenu Build() const;

 private:
  [[nodiscard]] bool FocusInTextField() const;

  OverlayWindow& window_;
  BevelPanel& panel_;
  StateSource state_;
  CommandRunner run_;
};

}  // namespace win32
