#include "figure/measure_readouts.h"

#include "core/numeric.h"
#include "core/text.h"

namespace figure {
namespace {

void WriteCoordinates(core::MarkerId marker, const core::Point& point, PanelFields& fields) {
  const core::MarkerCoordinate x{marker, core::Axis::X};
  const core::MarkerCoordinate y{marker, core::Axis::Y};
  fields.SetCoordinateText(x, core::IntegerToText(point.x));
  fields.SetCoordinateText(y, core::IntegerToText(point.y));
  fields.SetHint(marker, "(" + fields.CoordinateText(x) + "," + fields.CoordinateText(y) + ")");
}

void WriteDistance(core::Readout full, core::Readout whole, double distance, PanelFields& fields) {
  fields.SetText(full, core::RealToText(distance));
  fields.SetText(whole, RoundedText(distance));
}

}  // namespace

std::string RoundedText(long double value) {
  return core::IntegerToText(core::RoundToInteger(value));
}

void WriteMeasureReadouts(const FigureMeasures& figure, PanelFields& fields) {
  fields.SetText(core::Readout::Angle,
                 core::RealToText(core::AngleAOB(figure.markerO, figure.markerA, figure.markerB)));
  fields.SetText(core::Readout::WholeAngle,
                 RoundedText(core::TextToReal(fields.Text(core::Readout::Angle))));
  fields.SetText(core::Readout::Complement, core::RealToText(core::Complement(core::AngleAOB(
                                                figure.markerO, figure.markerA, figure.markerB))));
  fields.SetText(
      core::Readout::WholeComplement,
      RoundedText(core::Complement(core::TextToReal(fields.Text(core::Readout::Angle)))));

  WriteCoordinates(core::MarkerId::O, figure.O, fields);
  WriteCoordinates(core::MarkerId::A, figure.A, fields);
  WriteCoordinates(core::MarkerId::B, figure.B, fields);

  const core::Distances& d = figure.distances;
  WriteDistance(core::Readout::DistanceOA, core::Readout::WholeDistanceOA, d.OA, fields);
  WriteDistance(core::Readout::DistanceOB, core::Readout::WholeDistanceOB, d.OB, fields);
  WriteDistance(core::Readout::DistanceAB, core::Readout::WholeDistanceAB, d.AB, fields);
}

}  // namespace figure
