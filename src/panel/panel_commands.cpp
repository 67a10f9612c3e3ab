#include "panel/panel_commands.h"

#include <string>

namespace panel {

void ToggleFold(toolkit::BevelPanel& panel1, toolkit::BevelPanel& panel4,
                const PanelScale& scale) {
  const bool unfold = !IsUnfolded(panel4);
  // The fold state rides on the fold button itself, which a screen reader asks whether it is
  // expanded.
  panel4.SetExpanded(unfold);
  core::Rect bounds = panel1.Bounds();
  if (unfold) {
    panel4.SetCaption(std::string(kUnfoldedCaption));
    bounds.height = scale.Length(kUnfoldedHeight);
  } else {
    panel4.SetCaption(std::string(kFoldedCaption));
    bounds.height = scale.Length(kFoldedHeight);
  }
  panel1.SetBounds(bounds);
}

bool IsUnfolded(const toolkit::BevelPanel& panel4) {
  return panel4.Expanded();
}

void SetHoverBevel(toolkit::BevelPanel& button, bool hovered) {
  button.SetBevelInner(hovered ? toolkit::PanelBevel::Raised : toolkit::PanelBevel::None);
}

}  // namespace panel
