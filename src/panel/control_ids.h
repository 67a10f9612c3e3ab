#pragma once

#include <cstddef>
#include <variant>

#include "core/marker_id.h"
#include "core/readout_id.h"

// What each control of the panel is, as the typed view of the built panel holds it. The design
// table gives every control one of these; the component names stay data of that table.
namespace panel {

// The panel's container and the three small buttons on it.
enum class PanelId { Container, HelpButton, CloseButton, FoldButton };
inline constexpr std::size_t kPanelIdCount = 4;

// The readout edits, by what they hold. The coordinate edits of the markers are held by their
// core::MarkerCoordinate.

// The check boxes: stay on top, and what the overlay draws.
enum class Switch { StayOnTop, LineAB, Incentre, Centroid, Circumcentre, Orthocentre, Excentres };
inline constexpr std::size_t kSwitchCount = 7;

// The colour swatches: slanted lines, marker crosses, and axis-parallel lines with the arc and
// every centre figure.
enum class Swatch { Line, Cross, Axis };
inline constexpr std::size_t kSwatchCount = 3;

// Where a control is held in the typed view; a label, which no code needs, is held nowhere.
using ControlSlot =
    std::variant<std::monostate, PanelId, core::Readout, core::MarkerCoordinate, Switch, Swatch>;

}  // namespace panel
