/*
 * Fills the panel's angle, coordinate and distance fields, each measure both in full and rounded
 * to a whole number. Some values are read back from fields written moments earlier, so the order
 * of the writes in WriteMeasureReadouts matters.
 */
#include "overlay/measure_readouts.h"

#include <string_view>

#include "core/numeric.h"
#include "core/text.h"

namespace overlay {
namespace {

struct CoordinateFields {
  std::string_view marker;
  std::string_view xField;
  std::string_view yField;
};

// The hint is built from the two fields' text, so both must be set first; a point at 12, 34 gives
// "(12,34)".
void WriteCoordinates(const CoordinateFields& names, const core::Point& point,
                      PanelFields& fields) {
  fields.SetText(names.xField, core::IntegerToText(point.X));
  fields.SetText(names.yField, core::IntegerToText(point.Y));
  fields.SetHint(names.marker,
                 "(" + fields.Text(names.xField) + "," + fields.Text(names.yField) + ")");
}

// Rounds the distance itself rather than the text just written, unlike the whole angle in Edit3.
void WriteDistance(std::string_view realField, std::string_view wholeField, double distance,
                   PanelFields& fields) {
  fields.SetText(realField, core::RealToText(distance));
  fields.SetText(wholeField, RoundedText(distance));
}

}  // namespace

std::string RoundedText(long double value) {
  return core::IntegerToText(core::RoundToInteger(value));
}

void WriteMeasureReadouts(const PaintInputs& inputs, const core::Point& O, const core::Point& A,
                          const core::Point& B, const core::Distances& distances,
                          PanelFields& fields) {
  fields.SetText("Edit1", core::RealToText(core::AngleAOB(inputs.P0, inputs.P1, inputs.P2)));
  // Rounds the number as shown in Edit1, so Edit1 must already hold this pass's angle.
  fields.SetText("Edit3", RoundedText(core::TextToReal(fields.Text("Edit1"))));
  fields.SetText("Edit10", core::RealToText(
                               core::Complement(core::AngleAOB(inputs.P0, inputs.P1, inputs.P2))));
  // Starts from Edit1's text too, not from the full complement in Edit10.
  fields.SetText("Edit9", RoundedText(core::Complement(core::TextToReal(fields.Text("Edit1")))));

  WriteCoordinates({"P0", "zah0x", "zah0y"}, O, fields);
  WriteCoordinates({"P1", "zah1x", "zah1y"}, A, fields);
  WriteCoordinates({"P2", "zah2x", "zah2y"}, B, fields);

  WriteDistance("Edit5", "Edit4", distances.OA, fields);
  WriteDistance("Edit6", "Edit7", distances.OB, fields);
  WriteDistance("Edit2", "Edit8", distances.AB, fields);
}

}  // namespace overlay
