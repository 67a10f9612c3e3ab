/*
 * Turns the panel's readouts into tab-separated text by reading the edits back instead of
 * computing values again, so the result has the same rounding and language as the panel.
 * ReadoutRows walks the table of upper rows first, then adds the centre fields if the lower half
 * is unfolded.
 */
#include "panel/readout_copy.h"

#include <array>
#include <string_view>
#include <variant>

#include "panel/panel_commands.h"
#include "panel/translation.h"

namespace panel {
namespace {

using Field = std::variant<core::Readout, core::MarkerCoordinate>;

// A label and the two fields beside it; only rows marked as distance can receive a unit.
struct Row {
  std::string_view label;
  Field left;
  Field right;
  bool distance = false;
};

constexpr core::MarkerCoordinate At(core::MarkerId marker, core::Axis axis) {
  return core::MarkerCoordinate{marker, axis};
}

// The upper half's rows as the panel lays them out, top to bottom.
constexpr std::array<Row, 8> kRows = {{
    {"角度", core::Readout::WholeAngle, core::Readout::Angle},
    {"360-角度", core::Readout::WholeComplement, core::Readout::Complement},
    {"座標O", At(core::MarkerId::O, core::Axis::X), At(core::MarkerId::O, core::Axis::Y)},
    {"座標A", At(core::MarkerId::A, core::Axis::X), At(core::MarkerId::A, core::Axis::Y)},
    {"座標B", At(core::MarkerId::B, core::Axis::X), At(core::MarkerId::B, core::Axis::Y)},
    {"距離OA", core::Readout::WholeDistanceOA, core::Readout::DistanceOA, true},
    {"距離OB", core::Readout::WholeDistanceOB, core::Readout::DistanceOB, true},
    {"距離AB", core::Readout::WholeDistanceAB, core::Readout::DistanceAB, true},
}};

// The lower half's fields, top to bottom; each shows its own prefix.
constexpr std::array<core::Readout, 14> kCentreFields = {
    core::Readout::CentroidX,    core::Readout::CentroidY,     core::Readout::IncentreX,
    core::Readout::IncentreY,    core::Readout::CircumcentreX, core::Readout::CircumcentreY,
    core::Readout::OrthocentreX, core::Readout::OrthocentreY,  core::Readout::ExcentreAX,
    core::Readout::ExcentreAY,   core::Readout::ExcentreBX,    core::Readout::ExcentreBY,
    core::Readout::ExcentreCX,   core::Readout::ExcentreCY,
};

// The generic lambda is compiled for both alternatives of Field, so PanelControls::Edit must
// accept each of them; a new alternative needs a matching overload.
std::string TextOf(const PanelControls& controls, const Field& field) {
  return std::visit([&](const auto& id) { return controls.Edit(id).Text(); }, field);
}

}  // namespace

std::string ReadoutRows(const PanelControls& controls, const std::string& distance_unit) {
  std::string rows;
  for (const Row& row : kRows) {
    // The leading space is part of the suffix, so an empty unit adds nothing: "96" becomes "96 mm"
    // with "mm" and stays "96" without. Angle and coordinate rows get an empty suffix whatever the
    // unit.
    const std::string unit =
        row.distance && !distance_unit.empty() ? " " + distance_unit : std::string();
    rows.append(Translate("Panel", row.label)).append("\t");
    rows.append(TextOf(controls, row.left)).append(unit).append("\t");
    rows.append(TextOf(controls, row.right)).append(unit).append("\n");
  }
  // Folded, the result has the 8 upper rows; unfolded, 14 more follow, each with neither tab nor
  // unit.
  if (IsUnfolded(controls.FoldButton())) {
    for (const core::Readout field : kCentreFields)
      rows.append(controls.Edit(field).Text()).append("\n");
  }
  return rows;
}

}  // namespace panel
