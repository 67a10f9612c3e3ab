/*
 * Builds the panel's context menu as plain data from a snapshot of its state; nothing here shows a
 * menu or runs a command. PanelMenuItems sets the order and nests UnitMenu's result as the first
 * entry. Texts are translated during the call, so a list built before a language switch keeps the
 * old language.
 */
#include "panel/panel_menu.h"

#include <utility>

#include "panel/translation.h"

namespace panel {
namespace {

std::string Tr(std::string_view text) {
  return Translate("PanelMenu", text);
}

// Leaves the item enabled, uncheckable and without a shortcut; callers change what differs.
MenuItem Command(std::string_view text, MenuCommand command) {
  MenuItem item;
  item.text = Tr(text);
  item.command = command;
  return item;
}

MenuItem UnitMenu(const PanelMenuState& state) {
  MenuItem units;
  units.kind = MenuItem::Kind::Submenu;
  units.name = "UnitMenu";
  units.text = Tr("単位");
  const struct {
    std::string_view text;
    MenuCommand command;
    units::DistanceUnit unit;
  } choices[] = {
      {"ピクセル", MenuCommand::Pixels, units::DistanceUnit::Pixels},
      {"ミリメートル", MenuCommand::Millimetres, units::DistanceUnit::Millimetres},
      {"インチ", MenuCommand::Inches, units::DistanceUnit::Inches},
  };
  for (const auto& choice : choices) {
    MenuItem item = Command(choice.text, choice.command);
    item.checkable = true;
    item.exclusive = true;
    item.checked = state.unit == choice.unit;
    // Pixels need no monitor size, so that choice stays enabled. The current unit keeps its check
    // mark even when its item is disabled here.
    if (choice.unit != units::DistanceUnit::Pixels && !state.physical_units_missing.empty()) {
      item.enabled = false;
      // Copied as it stands, so the caller must supply the reason already in the display language.
      item.tool_tip = state.physical_units_missing;
    }
    units.items.push_back(std::move(item));
  }
  // Built apart from the loop because it depends on O and A lying apart, not on the monitor's
  // size.
  MenuItem calibrate = Command("既知の長さで校正…", MenuCommand::Calibrate);
  calibrate.checkable = true;
  calibrate.exclusive = true;
  calibrate.checked = state.unit == units::DistanceUnit::Calibrated;
  if (!state.can_calibrate) {
    calibrate.enabled = false;
    calibrate.tool_tip = Tr("点Oと点Aが重なっているため校正できません");
  }
  units.items.push_back(std::move(calibrate));
  return units;
}

}  // namespace

std::string NoPhysicalSizeReason() {
  return Tr(
      "モニターが実際の大きさを報告しないため使えません。"
      "「既知の長さで校正」を使ってください");
}

std::vector<MenuItem> PanelMenuItems(const PanelMenuState& state) {
  std::vector<MenuItem> menu;
  menu.push_back(UnitMenu(state));

  MenuItem loupe = Command("ルーペ", MenuCommand::ToggleLoupe);
  loupe.checkable = true;
  loupe.checked = state.loupe_on;
  loupe.shortcut = toolkit::KeyCode::L;
  if (!state.loupe_missing.empty()) {
    loupe.enabled = false;
    loupe.tool_tip = state.loupe_missing;
  }
  menu.push_back(std::move(loupe));

  MenuItem copy = Command("読み取り値をコピー", MenuCommand::CopyReadouts);
  copy.shortcut = toolkit::KeyCode::C;
  menu.push_back(std::move(copy));

  // Its command keeps the default Pixels, as does the submenu's, so kind must be checked before
  // command is used.
  MenuItem separator;
  separator.kind = MenuItem::Kind::Separator;
  menu.push_back(std::move(separator));
  // Named in the language it switches to, so that it can be found without reading the other.
  MenuItem language;
  language.text = state.language == core::Language::Japanese ? "English" : "日本語";
  language.command = MenuCommand::SwitchLanguage;
  menu.push_back(std::move(language));
  return menu;
}

}  // namespace panel
