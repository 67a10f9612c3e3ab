#pragma once

#include <string>
#include <vector>

#include "core/language.h"
#include "toolkit/key_codes.h"
#include "units/distance_unit.h"

namespace panel {

// What the panel's menu offers and how its items stand when it opens.
struct PanelMenuState {
  units::DistanceUnit unit = units::DistanceUnit::Pixels;
  // Empty when the monitor's physical size gives millimetres and inches; else why it does not.
  std::string physical_units_missing;
  // O and A lie apart, so that OA can be calibrated.
  bool can_calibrate = true;
  bool loupe_on = false;
  // Empty when the screen can be read for the loupe; else why it cannot.
  std::string loupe_missing;
  core::Language language = core::Language::Japanese;
};

enum class MenuCommand {
  Pixels,
  Millimetres,
  Inches,
  Calibrate,
  ToggleLoupe,
  CopyReadouts,
  SwitchLanguage
};

// One item of the menu, its texts (UTF-8) in the current language.
struct MenuItem {
  enum class Kind { Command, Separator, Submenu };
  Kind kind = Kind::Command;
  // The name a platform gives a submenu's window, for tests and assistive technology.
  std::string name;
  std::string text;
  MenuCommand command = MenuCommand::Pixels;
  bool checkable = false;
  bool checked = false;
  // One of the submenu's exclusive choices.
  bool exclusive = false;
  bool enabled = true;
  // Shown while the pointer rests on the item: why it is disabled.
  std::string tool_tip;
  // Ctrl+Shift and this key runs the command while the window has the keyboard.
  toolkit::KeyCode shortcut = toolkit::KeyCode::Other;
  std::vector<MenuItem> items;
};

// The panel's context menu in the current language, its items set from `state`.
[[nodiscard]] std::vector<MenuItem> PanelMenuItems(const PanelMenuState& state);

// Why millimetres and inches are unavailable when the monitor reports no usable size.
[[nodiscard]] std::string NoPhysicalSizeReason();

// Opens the panel's menu on a platform: on a right click anywhere on the panel that a control does
// not take for a menu of its own, and on the Menu key or Shift+F10 while the window has the
// keyboard outside a text field. The menu's command runs once it has closed.
class MenuHost {
 public:
  virtual ~MenuHost() = default;
  // For the window's key preview: opens the menu for the Menu key or Shift+F10 and says whether it
  // did.
  virtual bool OpenFromKey(toolkit::KeyCode key, bool shift_down) = 0;
};

}  // namespace panel
