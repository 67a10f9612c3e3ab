#include "panel/colour_swatches.h"

namespace panel {

namespace {

[[nodiscard]] int StepOffKey(int channel) {
  return channel == 255 ? 254 : channel + 1;
}

}  // namespace

std::optional<toolkit::Color> ChooseSwatchColour(toolkit::Dialogs& dialogs,
                                                 ColourDialogState& state) {
  const std::optional<toolkit::Color> chosen = dialogs.ChooseColor(state.colour);
  if (chosen) state.colour = *chosen;
  return chosen;
}

toolkit::Color StoredSwatchColour(toolkit::Color chosen) {
  if (chosen != toolkit::kFuchsia) return chosen;
  return toolkit::MakeColor(StepOffKey(toolkit::RedOf(chosen)),
                            StepOffKey(toolkit::GreenOf(chosen)),
                            StepOffKey(toolkit::BlueOf(chosen)));
}

bool RunShapeMUp(toolkit::Dialogs& dialogs, ColourDialogState& state, toolkit::Shape& sender) {
  const std::optional<toolkit::Color> chosen = ChooseSwatchColour(dialogs, state);
  if (!chosen) return false;
  sender.SetFillColor(StoredSwatchColour(*chosen));
  return true;
}

}  // namespace panel
