#pragma once

#include <string>

#include "units/length_scale.h"
#include "figure/figure_measures.h"
#include "figure/panel_fields.h"

namespace figure {

// The whole number shown beside a real readout: IntegerToText of RoundToInteger (ties to even).
[[nodiscard]] std::string RoundedText(long double value);

// The angle, its complement, the coordinates of O, A and B with the markers' hints, and the three
// distances, written in that order. The whole angle and whole complement are rounded from the
// angle's text as read back from its full readout, so the two always add up to 360. Each hint is
// built from its marker's coordinate fields as they read after being written. The distances are
// in the scale's unit; everything else stays in pixels.
void WriteMeasureReadouts(const FigureMeasures& figure, const units::LengthScale& scale,
                          PanelFields& fields);

}  // namespace figure
