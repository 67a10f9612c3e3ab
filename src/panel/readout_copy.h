#pragma once

#include <string>

#include "panel/panel_controls.h"

namespace panel {

// The readouts exactly as the panel shows them, one line per panel row: the row's label and its
// fields' texts, separated by tabs ("角度\t90\t90"). With the lower half unfolded, each centre
// field follows on a line of its own, top to bottom. Every line ends with a line feed. When the
// distances are shown in a unit (`distance_unit` not empty), each distance is followed by a space
// and the unit's name ("距離OA\t96 mm\t95.5 mm").
[[nodiscard]] std::string ReadoutRows(const PanelControls& controls,
                                      const std::string& distance_unit = {});

}  // namespace panel
