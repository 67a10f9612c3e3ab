/*
 * Keeps two versions of a choice apart: the dialog state remembers the colour exactly as accepted,
 * while the swatch receives one moved off the transparency key.
 */
#include "panel/colour_swatches.h"

namespace panel {

namespace {

[[nodiscard]] int StepOffKey(int channel) {
  // 255 steps down because 256 does not fit in a channel.
  return channel == 255 ? 254 : channel + 1;
}

}  // namespace

std::optional<core::Colour> ChooseSwatchColour(platform::Dialogs& dialogs,
                                               ColourDialogState& state) {
  const std::optional<core::Colour> chosen = dialogs.ChooseColour(state.colour);
  // Cancelling leaves the state alone, so the next opening still preselects the last accepted
  // colour.
  if (chosen) state.colour = *chosen;
  return chosen;
}

core::Colour StoredSwatchColour(core::Colour chosen) {
  if (chosen != core::kFuchsia) return chosen;
  return core::MakeColour(StepOffKey(core::RedOf(chosen)), StepOffKey(core::GreenOf(chosen)),
                          StepOffKey(core::BlueOf(chosen)));
}

bool ChooseSwatchColour(platform::Dialogs& dialogs, ColourDialogState& state,
                        toolkit::ColourSwatch& sender) {
  const std::optional<core::Colour> chosen = ChooseSwatchColour(dialogs, state);
  if (!chosen) return false;
  sender.SetFillColour(StoredSwatchColour(*chosen));
  return true;
}

}  // namespace panel
