#include "figure/centre_readouts.h"

#include <string>

#include "core/text.h"

namespace figure {

void WriteCentreReadouts(PanelFields& fields, const CentreFields& centre, double x, double y) {
  fields.SetText(centre.xField, std::string(centre.xPrefix) + core::RealToText(x));
  fields.SetText(centre.yField, std::string(centre.yPrefix) + core::RealToText(y));
}

void WriteAbsentCentreReadouts(PanelFields& fields, const CentreFields& centre) {
  fields.SetText(centre.xField, std::string(centre.xPrefix));
  fields.SetText(centre.yField, std::string(centre.yPrefix));
}

}  // namespace figure
