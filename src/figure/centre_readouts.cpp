/*
 * Writes the coordinates of the triangle centres into panel fields as a fixed prefix plus a
 * number. WriteCentreReadouts walks the centres and picks, for each optional one, between the
 * prefix with a value and the prefix alone. The centroid is always present and needs no such
 * choice.
 */
#include "figure/centre_readouts.h"

#include <cstddef>
#include <optional>
#include <string>

#include "core/complex.h"
#include "core/text.h"

namespace figure {
namespace {

void WriteComplexCentre(PanelFields& fields, const CentreFields& names,
                        const std::optional<core::Complex>& centre) {
  if (centre) {
    WriteCentreFields(fields, names, centre->Real(), centre->Imaginary());
  } else {
    WriteAbsentCentreFields(fields, names);
  }
}

}  // namespace

void WriteCentreFields(PanelFields& fields, const CentreFields& centre, double x, double y) {
  // The prefix is a string_view, so it is turned into a string before the number's text is
  // appended.
  fields.SetText(centre.xField, std::string(centre.xPrefix) + core::RealToText(x));
  fields.SetText(centre.yField, std::string(centre.yPrefix) + core::RealToText(y));
}

void WriteAbsentCentreFields(PanelFields& fields, const CentreFields& centre) {
  fields.SetText(centre.xField, std::string(centre.xPrefix));
  fields.SetText(centre.yField, std::string(centre.yPrefix));
}

void WriteCentreReadouts(const CentreMeasures& centres, PanelFields& fields) {
  WriteCentreFields(fields, kCentroidFields, centres.centroid.x, centres.centroid.y);
  if (!centres.triangle) return;
  WriteComplexCentre(fields, kIncentreFields, centres.incircle.I);
  WriteComplexCentre(fields, kCircumcentreFields, centres.circumcircle.C);
  if (centres.orthocentre) {
    WriteCentreFields(fields, kOrthocentreFields, centres.orthocentre->x, centres.orthocentre->y);
  } else {
    WriteAbsentCentreFields(fields, kOrthocentreFields);
  }
  // Index i pairs an excircle with its field names, so both arrays must keep the same order.
  for (std::size_t i = 0; i < centres.excircles.size(); ++i) {
    WriteComplexCentre(fields, kExcentreFields[i], centres.excircles[i].E);
  }
}

}  // namespace figure
