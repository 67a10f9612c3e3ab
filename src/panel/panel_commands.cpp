#include "panel/panel_commands.h"

#include <string>

namespace panel {

void ToggleFold(toolkit::BevelPanel& panel1, toolkit::BevelPanel& panel4, const PanelScale& scale) {
  if (panel4.Caption() == kFoldedCaption) {
    panel4.SetCaption(std::string(kUnfoldedCaption));
    panel1.resize(panel1.width(), scale.Length(kUnfoldedHeight));
  } else {
    panel4.SetCaption(std::string(kFoldedCaption));
    panel1.resize(panel1.width(), scale.Length(kFoldedHeight));
  }
}

bool IsUnfolded(const toolkit::BevelPanel& panel4) {
  return panel4.Caption() == kUnfoldedCaption;
}

void SetHoverBevel(toolkit::BevelPanel& button, bool hovered) {
  button.SetBevelInner(hovered ? toolkit::PanelBevel::Raised : toolkit::PanelBevel::None);
}

}  // namespace panel
