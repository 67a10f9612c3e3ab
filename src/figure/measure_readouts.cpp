#include "figure/measure_readouts.h"

#include "core/numeric.h"
#include "core/text.h"

namespace overlay {
namespace {

void WriteCoordinates(core::MarkerId marker, const core::Point& point, PanelFields& fields) {
  const core::MarkerCoordinate x{marker, core::Axis::X};
  const core::MarkerCoordinate y{marker, core::Axis::Y};
  fields.SetCoordinateText(x, core::IntegerToText(point.X));
  fields.SetCoordinateText(y, core::IntegerToText(point.Y));
  fields.SetHint(marker, "(" + fields.CoordinateText(x) + "," + fields.CoordinateText(y) + ")");
}

void WriteDistance(Readout full, Readout whole, double distance, PanelFields& fields) {
  fields.SetText(full, core::RealToText(distance));
  fields.SetText(whole, RoundedText(distance));
}

}  // namespace

std::string RoundedText(long double value) {
  return core::IntegerToText(core::RoundToInteger(value));
}

void WriteMeasureReadouts(const PaintInputs& inputs, const core::Point& O, const core::Point& A,
                          const core::Point& B, const core::Distances& distances,
                          PanelFields& fields) {
  fields.SetText(Readout::Angle, core::RealToText(core::AngleAOB(inputs.P0, inputs.P1, inputs.P2)));
  fields.SetText(Readout::WholeAngle, RoundedText(core::TextToReal(fields.Text(Readout::Angle))));
  fields.SetText(
      Readout::Complement,
      core::RealToText(core::Complement(core::AngleAOB(inputs.P0, inputs.P1, inputs.P2))));
  fields.SetText(Readout::WholeComplement,
                 RoundedText(core::Complement(core::TextToReal(fields.Text(Readout::Angle)))));

  WriteCoordinates(core::MarkerId::P0, O, fields);
  WriteCoordinates(core::MarkerId::P1, A, fields);
  WriteCoordinates(core::MarkerId::P2, B, fields);

  WriteDistance(Readout::DistanceOA, Readout::WholeDistanceOA, distances.OA, fields);
  WriteDistance(Readout::DistanceOB, Readout::WholeDistanceOB, distances.OB, fields);
  WriteDistance(Readout::DistanceAB, Readout::WholeDistanceAB, distances.AB, fields);
}

}  // namespace overlay
