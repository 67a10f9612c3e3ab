#include "panel/panel_commands.h"

#include <string>

#include <QVariant>

namespace panel {
namespace {

// The fold state rides on the fold button itself: Qt's accessibility asks about the button alone
// whether it is expanded. A button that never had it set is folded, as the panel is built.
constexpr char kUnfoldedProperty[] = "vantorUnfolded";

}  // namespace

void ToggleFold(qt::BevelPanel& panel1, qt::BevelPanel& panel4, const PanelScale& scale) {
  const bool unfold = !IsUnfolded(panel4);
  panel4.setProperty(kUnfoldedProperty, unfold);
  if (unfold) {
    panel4.SetCaption(std::string(kUnfoldedCaption));
    panel1.resize(panel1.width(), scale.Length(kUnfoldedHeight));
  } else {
    panel4.SetCaption(std::string(kFoldedCaption));
    panel1.resize(panel1.width(), scale.Length(kFoldedHeight));
  }
}

bool IsUnfolded(const qt::BevelPanel& panel4) {
  return panel4.property(kUnfoldedProperty).toBool();
}

void SetHoverBevel(qt::BevelPanel& button, bool hovered) {
  button.SetBevelInner(hovered ? qt::PanelBevel::Raised : qt::PanelBevel::None);
}

}  // namespace panel
