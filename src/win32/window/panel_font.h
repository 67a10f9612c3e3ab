#pragma once

#include <windows.h>

namespace win32 {

// The panel's font, the Japanese UI font Windows ships: "Yu Gothic UI", then "Meiryo UI", then
// "MS UI Gothic", each where installed, at `pixels` (its em height, 11 at 96 dpi times the panel's
// scale); DEFAULT_GUI_FONT where none is. The caller deletes a font it was given with
// DeleteObject; the stock font needs no deleting, which `owned` tells.
struct PanelFont {
  HFONT font = nullptr;
  bool owned = false;
};
[[nodiscard]] PanelFont MakePanelFont(int pixels);

}  // namespace win32
