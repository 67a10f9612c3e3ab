/*
 * Writes the angle, its complement, the coordinates and the three distances into panel fields.
 * WriteMeasureReadouts uses the panel as a store as well as an output: the whole-number angles and
 * the marker hints are made from texts read back out of fields, so those fields have to be written
 * first. Distances go out as a full and a rounded text from one value.
 */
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

// The distance from `from` to `to` in the scale's unit; `pixels` is their distance in pixels.
void WriteDistance(core::Readout full, core::Readout whole, const core::Point& from,
                   const core::Point& to, double pixels, const units::LengthScale& scale,
                   PanelFields& fields) {
  const double distance = units::ScaledDistance(from, to, pixels, scale);
  fields.SetText(full, core::RealToText(distance));
  // Rounds the distance itself and not the text just written, unlike the whole angle below.
  fields.SetText(whole, RoundedText(distance));
}

}  // namespace

std::string RoundedText(long double value) {
  return core::IntegerToText(core::RoundToInteger(value));
}

void WriteMeasureReadouts(const FigureMeasures& figure, const units::LengthScale& scale,
                          PanelFields& fields) {
  fields.SetText(core::Readout::Angle,
                 core::RealToText(core::AngleAOB(figure.markerO, figure.markerA, figure.markerB)));
  // TextToReal throws on text that is not a number, so this field must hold the bare angle with no
  // prefix.
  fields.SetText(core::Readout::WholeAngle,
                 RoundedText(core::TextToReal(fields.Text(core::Readout::Angle))));
  fields.SetText(core::Readout::Complement, core::RealToText(core::Complement(core::AngleAOB(
                                                figure.markerO, figure.markerA, figure.markerB))));
  // Both whole numbers start from the same text: an angle of 90.5 rounds to 90 and its complement
  // of 269.5 to 270, which add up to 360.
  fields.SetText(
      core::Readout::WholeComplement,
      RoundedText(core::Complement(core::TextToReal(fields.Text(core::Readout::Angle)))));

  WriteCoordinates(core::MarkerId::O, figure.O, fields);
  WriteCoordinates(core::MarkerId::A, figure.A, fields);
  WriteCoordinates(core::MarkerId::B, figure.B, fields);

  using core::Readout;
  const core::Distances& d = figure.distances;
  WriteDistance(Readout::DistanceOA, Readout::WholeDistanceOA, figure.O, figure.A, d.OA, scale,
                fields);
  WriteDistance(Readout::DistanceOB, Readout::WholeDistanceOB, figure.O, figure.B, d.OB, scale,
                fields);
  WriteDistance(Readout::DistanceAB, Readout::WholeDistanceAB, figure.A, figure.B, d.AB, scale,
                fields);
}

}  // namespace figure
