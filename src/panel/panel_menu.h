#pragma once

#include <QMenu>
#include <QString>
#include <functional>
#include <memory>

namespace panel {

// The unit the distance readouts are shown in.
enum class DistanceUnit { Pixels, Millimetres, Inches, Calibrated };

// The language of the program's texts.
enum class Language { Japanese, English };

// What the panel's menu offers and how its items stand when it opens.
struct PanelMenuState {
  DistanceUnit unit = DistanceUnit::Pixels;
  // Empty when the monitor's physical size gives millimetres and inches; else why it does not.
  QString physical_units_missing;
  // O and A lie apart, so that OA can be calibrated.
  bool can_calibrate = true;
  bool loupe_on = false;
  // Empty when the screen can be read for the loupe; else why it cannot.
  QString loupe_missing;
  Language language = Language::Japanese;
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

// The panel's context menu in the current language, its items set from `state`; choosing one
// calls `run` with its command once the menu has closed.
[[nodiscard]] std::unique_ptr<QMenu> BuildPanelMenu(const PanelMenuState& state,
                                                    std::function<void(MenuCommand)> run);

// Why millimetres and inches are unavailable when the monitor reports no usable size.
[[nodiscard]] QString NoPhysicalSizeReason();

}  // namespace panel
