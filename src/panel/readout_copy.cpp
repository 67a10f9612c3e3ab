#include "panel/readout_copy.h"

#include <array>
#include <string_view>
#include <variant>

#include "panel/panel_commands.h"

namespace panel {
namespace {

using Field = std::variant<Readout, core::MarkerCoordinate>;

struct Row {
  std::string_view label;
  Field left;
  Field right;
};

constexpr core::MarkerCoordinate At(core::MarkerId marker, core::Axis axis) {
  return core::MarkerCoordinate{marker, axis};
}

// The upper half's rows as the panel lays them out, top to bottom.
constexpr std::array<Row, 8> kRows = {{
    {"角度", Readout::WholeAngle, Readout::Angle},
    {"360-角度", Readout::WholeComplement, Readout::Complement},
    {"座標O", At(core::MarkerId::P0, core::Axis::X), At(core::MarkerId::P0, core::Axis::Y)},
    {"座標A", At(core::MarkerId::P1, core::Axis::X), At(core::MarkerId::P1, core::Axis::Y)},
    {"座標B", At(core::MarkerId::P2, core::Axis::X), At(core::MarkerId::P2, core::Axis::Y)},
    {"距離OA", Readout::WholeDistanceOA, Readout::DistanceOA},
    {"距離OB", Readout::WholeDistanceOB, Readout::DistanceOB},
    {"距離AB", Readout::WholeDistanceAB, Readout::DistanceAB},
}};

// The lower half's fields, top to bottom; each shows its own prefix.
constexpr std::array<Readout, 14> kCentreFields = {
    Readout::CentroidX,     Readout::CentroidY,     Readout::IncentreX,    Readout::IncentreY,
    Readout::CircumcentreX, Readout::CircumcentreY, Readout::OrthocentreX, Readout::OrthocentreY,
    Readout::ExcentreAX,    Readout::ExcentreAY,    Readout::ExcentreBX,   Readout::ExcentreBY,
    Readout::ExcentreCX,    Readout::ExcentreCY,
};

std::string TextOf(const PanelControls& controls, const Field& field) {
  return std::visit([&](const auto& id) { return controls.Edit(id).Text(); }, field);
}

}  // namespace

std::string ReadoutRows(const PanelControls& controls) {
  std::string rows;
  for (const Row& row : kRows) {
    rows.append(row.label).append("\t");
    rows.append(TextOf(controls, row.left)).append("\t");
    rows.append(TextOf(controls, row.right)).append("\n");
  }
  if (IsUnfolded(controls.Panel4())) {
    for (const Readout field : kCentreFields) rows.append(controls.Edit(field).Text()).append("\n");
  }
  return rows;
}

}  // namespace panel
