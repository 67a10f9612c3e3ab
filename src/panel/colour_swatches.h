#pragma once

#include <optional>

#include "core/colour.h"
#include "platform/dialogs.h"
#include "toolkit/colour_swatch.h"

// The three colour swatches: choosing a colour in the one shared colour dialog and storing it.
namespace panel {

// The shared colour dialog's own colour: black at first, afterwards the colour last accepted. The
// dialog opens with it whichever swatch was clicked.
struct ColourDialogState {
  core::Colour colour = core::kBlack;
};

// Opens the colour dialog with the state's colour preselected. On acceptance the state keeps the
// chosen colour, which is returned as chosen; nullopt when cancelled.
[[nodiscard]] std::optional<core::Colour> ChooseSwatchColour(platform::Dialogs& dialogs,
                                                             ColourDialogState& state);

// The colour a swatch stores for a chosen colour. Only the transparency key itself is moved off
// the key, each channel on its own (255 to 254, any other value up by one): $FF00FF gives $FE01FE.
// Every other colour is stored as chosen.
[[nodiscard]] core::Colour StoredSwatchColour(core::Colour chosen);

// A mouse release on a swatch: chooses a colour and stores it in the swatch. Returns true when a
// colour was accepted (the overlay is then to be repainted), false when cancelled.
bool ChooseSwatchColour(platform::Dialogs& dialogs, ColourDialogState& state,
                        toolkit::ColourSwatch& sender);

}  // namespace panel
